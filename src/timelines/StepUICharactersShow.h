#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the party panel; done at once. Here: it notes the call ("StepUICharactersShow"); the screen comes with the
// mission interface work.
class StepUICharactersShow : public StepNoted {
public:
    StepUICharactersShow() : StepNoted("StepUICharactersShow") {}
};

} // namespace Cindral::Dungeon::Timelines
