#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Timelines {

// Shows a barrier wall's model enabled; done at once. Here: it notes
// "StepNodeBarrierWallEnable <node>".
class StepNodeBarrierWallEnable : public StepUnitNoted {
public:
    explicit StepNodeBarrierWallEnable(Entities::NodeBarrierWall* node);
};

} // namespace Cindral::Dungeon::Timelines
