#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the battle controls; done at once. Here: it notes the call ("StepUIControlHide"); the screen comes with the
// mission interface work.
class StepUIControlHide : public StepNoted {
public:
    StepUIControlHide() : StepNoted("StepUIControlHide") {}
};

} // namespace Cindral::Dungeon::Timelines
