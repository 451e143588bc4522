#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Timelines {

// Shows a barrier wall's model enabled; done at once. Here: it notes "StepNodeBarrierWallEnable <node>"; the model's look comes with the
// presentation work.
class StepNodeBarrierWallEnable : public StepUnitNoted {
public:
    explicit StepNodeBarrierWallEnable(Entities::NodeBarrierWall* node);
};

} // namespace Cindral::Dungeon::Timelines
