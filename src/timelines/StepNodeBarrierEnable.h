#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Timelines {

// Shows a laser barrier's model enabled; done at once. Here: it notes
// "StepNodeBarrierEnable <node>".
class StepNodeBarrierEnable : public StepUnitNoted {
public:
    explicit StepNodeBarrierEnable(Entities::NodeBarrier* node);
};

} // namespace Cindral::Dungeon::Timelines
