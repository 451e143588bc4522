#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Hides a unit's aim line when the unit has one; a unit without it (or gone) is left as it is.
// Done at once.
class StepHUDINodeUnAimTarget : public Blackbox::Steps::Step {
public:
    explicit StepHUDINodeUnAimTarget(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }
    // Taken when queued: the unit may be gone by the time the step plays.
    const std::string& GetNodeName() const { return nodeName; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INode* node;
    Brasswick::Engine::ObjectRef<Entities::Node> held;
    std::string nodeName;
};

} // namespace Cindral::Dungeon::Timelines
