#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the party panel; done at once. Here: it notes the call ("StepUICharactersHide").
class StepUICharactersHide : public StepNoted {
public:
    StepUICharactersHide() : StepNoted("StepUICharactersHide") {}
};

} // namespace Cindral::Dungeon::Timelines
