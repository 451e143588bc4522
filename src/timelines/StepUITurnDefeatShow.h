#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// The defeat screen: its screen effect, the defeat camera rig under the main camera, 3 s; done at once. Here: it notes the call ("StepUITurnDefeatShow"); the
// screen comes with the battle interface work.
class StepUITurnDefeatShow : public StepNoted {
public:
    StepUITurnDefeatShow() : StepNoted("StepUITurnDefeatShow") {}
};

} // namespace Cindral::Dungeon::Timelines
