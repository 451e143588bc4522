#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the mouse information panel; done at once. Here: it notes the call; the panel comes with
// the battle interface work.
class StepUIMouseInfoHide : public StepNoted {
public:
    StepUIMouseInfoHide() : StepNoted("StepUIMouseInfoHide") {}
};

} // namespace Cindral::Dungeon::Timelines
