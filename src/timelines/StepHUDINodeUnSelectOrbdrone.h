#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUnitNoted.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Takes the drone-style selection marker off the unit; done at once. It also notes the unit
// ("StepHUDINodeUnSelectOrbdrone Aldren").
class StepHUDINodeUnSelectOrbdrone : public StepUnitNoted {
public:
    explicit StepHUDINodeUnSelectOrbdrone(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::INode* node;
    // Whether the unit is still there when the step plays.
    Brasswick::Engine::ObjectRef<Entities::Node> nodeComponent;
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
