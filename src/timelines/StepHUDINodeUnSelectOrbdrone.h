#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Takes the drone-style selection marker off the unit; done at once. Here: it notes the unit
// ("StepHUDINodeUnSelectOrbdrone Aldren").
class StepHUDINodeUnSelectOrbdrone : public StepUnitNoted {
public:
    explicit StepHUDINodeUnSelectOrbdrone(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Timelines
