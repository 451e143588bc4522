#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the event dialog; done at once. Here: it notes the call; the panel comes with the mission screens work.
class StepUIDungeonEventHide : public StepNoted {
public:
    StepUIDungeonEventHide() : StepNoted("StepUIDungeonEventHide") {}
};

} // namespace Cindral::Dungeon::Timelines
