#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Hides the floating text over a unit at once: every line's animation killed, all lines and
// marks off. Nothing for a unit without a floating text panel.
class StepHUDINodeTextInfoForceHide : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeTextInfoForceHide(Entities::INode* node);

    const std::string& GetNodeName() const { return nodeName; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INode* node;
    Brasswick::Engine::ObjectRef<Entities::Node> nodeComponent;
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string nodeName;
};

} // namespace Cindral::Dungeon::Timelines
