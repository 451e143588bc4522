#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the screen container shared by the exploration and the battle; done at once. Here: it notes the call ("StepUIContainerCommunHide"); the screen comes with the
// mission interface work.
class StepUIContainerCommunHide : public StepNoted {
public:
    StepUIContainerCommunHide() : StepNoted("StepUIContainerCommunHide") {}
};

} // namespace Cindral::Dungeon::Timelines
