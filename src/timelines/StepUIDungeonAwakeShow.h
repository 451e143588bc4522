#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the awakening gauge; done at once. Here: it notes the call ("StepUIDungeonAwakeShow").
class StepUIDungeonAwakeShow : public StepNoted {
public:
    StepUIDungeonAwakeShow() : StepNoted("StepUIDungeonAwakeShow") {}
};

} // namespace Cindral::Dungeon::Timelines
