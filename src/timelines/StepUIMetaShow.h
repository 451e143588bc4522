#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the mission's top bar (menu, resources); done at once. Here: it notes the call
// ("StepUIMetaShow").
class StepUIMetaShow : public StepNoted {
public:
    StepUIMetaShow() : StepNoted("StepUIMetaShow") {}
};

} // namespace Cindral::Dungeon::Timelines
