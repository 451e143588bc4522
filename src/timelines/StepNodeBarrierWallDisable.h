#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Timelines {

// Shows a barrier wall's model disabled; done at once. Here: it notes
// "StepNodeBarrierWallDisable <node>".
class StepNodeBarrierWallDisable : public StepUnitNoted {
public:
    explicit StepNodeBarrierWallDisable(Entities::NodeBarrierWall* node);
};

} // namespace Cindral::Dungeon::Timelines
