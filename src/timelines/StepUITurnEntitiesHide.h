#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the turn-order bar; done at once. Here: it notes the call ("StepUITurnEntitiesHide"); the
// screen comes with the battle interface work.
class StepUITurnEntitiesHide : public StepNoted {
public:
    StepUITurnEntitiesHide() : StepNoted("StepUITurnEntitiesHide") {}
};

} // namespace Cindral::Dungeon::Timelines
