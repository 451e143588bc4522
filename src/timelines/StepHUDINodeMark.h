#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
class NodeHUD;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Base of the steps that make one call on a mark of a unit's world HUD (hover, selection,
// warning, opportunity, cognition bar); done in the frame it starts. When the unit is gone, has
// no world HUD or its world HUD has no such mark, the step logs one error naming itself, the unit
// and what is missing and completes on its next frame; an optional mark is skipped without a
// word.
class StepHUDINodeMark : public Blackbox::Steps::Step {
public:
    Entities::INode* GetNode() const { return node; }
    // Taken when queued: the unit may be gone by the time the step plays.
    const std::string& GetNodeName() const { return nodeName; }

protected:
    StepHUDINodeMark(Entities::INode* node, const char* markName, bool optional = false);

    // Makes the call on the unit's world HUD; false when it has no such mark.
    virtual bool Play(Entities::NodeHUD& hud) = 0;

    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    void Report(const std::string& missing);

    Entities::INode* node;
    Brasswick::Engine::ObjectRef<Entities::Node> nodeComponent;
    std::string nodeName;
    const char* markName;
    bool optional;
    bool missing = false;
};

} // namespace Cindral::Dungeon::Timelines
