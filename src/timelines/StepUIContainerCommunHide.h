#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the screen container shared by the exploration and the battle; done at once. Here: it notes
// the call ("StepUIContainerCommunHide").
class StepUIContainerCommunHide : public StepNoted {
public:
    StepUIContainerCommunHide() : StepNoted("StepUIContainerCommunHide") {}
};

} // namespace Cindral::Dungeon::Timelines
