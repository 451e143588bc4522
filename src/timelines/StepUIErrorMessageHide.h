#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the error message panel; done at once. Here: it notes the call.
class StepUIErrorMessageHide : public StepNoted {
public:
    StepUIErrorMessageHide() : StepNoted("StepUIErrorMessageHide") {}
};

} // namespace Cindral::Dungeon::Timelines
