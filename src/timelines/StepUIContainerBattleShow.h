#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the battle's screen container; done at once. Here: it notes the call
// ("StepUIContainerBattleShow").
class StepUIContainerBattleShow : public StepNoted {
public:
    StepUIContainerBattleShow() : StepNoted("StepUIContainerBattleShow") {}
};

} // namespace Cindral::Dungeon::Timelines
