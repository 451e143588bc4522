#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Timelines {

// Shows a laser barrier's model disabled; done at once. Here: it notes
// "StepNodeBarrierDisable <node>".
class StepNodeBarrierDisable : public StepUnitNoted {
public:
    explicit StepNodeBarrierDisable(Entities::NodeBarrier* node);
};

} // namespace Cindral::Dungeon::Timelines
