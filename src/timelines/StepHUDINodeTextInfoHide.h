#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Hides the floating text over a unit: finished lines off, marks off, every line shrunk to
// nothing. A unit without a floating text panel (none on its world HUD, or no world HUD at all)
// is an error; the step then completes on its next frame.
class StepHUDINodeTextInfoHide : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeTextInfoHide(Entities::INode* node);

    const std::string& GetNodeName() const { return nodeName; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Entities::INode* node;
    Brasswick::Engine::ObjectRef<Entities::Node> nodeComponent;
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string nodeName;
    bool missingPanel = false;
};

} // namespace Cindral::Dungeon::Timelines
