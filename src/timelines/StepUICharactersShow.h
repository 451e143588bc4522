#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the party panel; done at once. Here: it notes the call ("StepUICharactersShow").
class StepUICharactersShow : public StepNoted {
public:
    StepUICharactersShow() : StepNoted("StepUICharactersShow") {}
};

} // namespace Cindral::Dungeon::Timelines
