#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the battle's screen container; done at once. Here: it notes the call
// ("StepUIContainerBattleHide").
class StepUIContainerBattleHide : public StepNoted {
public:
    StepUIContainerBattleHide() : StepNoted("StepUIContainerBattleHide") {}
};

} // namespace Cindral::Dungeon::Timelines
