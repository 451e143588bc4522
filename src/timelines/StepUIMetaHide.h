#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the top bar; done at once. Here: it notes the call ("StepUIMetaHide").
class StepUIMetaHide : public StepNoted {
public:
    StepUIMetaHide() : StepNoted("StepUIMetaHide") {}
};

} // namespace Cindral::Dungeon::Timelines
