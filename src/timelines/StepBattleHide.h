#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Switches off the battle's scene root; done at once. Here: it notes the call
// ("StepBattleHide").
class StepBattleHide : public StepNoted {
public:
    StepBattleHide() : StepNoted("StepBattleHide") {}
};

} // namespace Cindral::Dungeon::Timelines
