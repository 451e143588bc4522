#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Shows the screen container the exploration and the battle share; done at once. Here: it notes the
// call ("StepUIContainerCommunShow").
class StepUIContainerCommunShow : public StepNoted {
public:
    StepUIContainerCommunShow() : StepNoted("StepUIContainerCommunShow") {}
};

} // namespace Cindral::Dungeon::Timelines
