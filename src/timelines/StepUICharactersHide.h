#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the party panel; done at once. Here: it notes the call ("StepUICharactersHide"); the screen comes with the
// mission interface work.
class StepUICharactersHide : public StepNoted {
public:
    StepUICharactersHide() : StepNoted("StepUICharactersHide") {}
};

} // namespace Cindral::Dungeon::Timelines
