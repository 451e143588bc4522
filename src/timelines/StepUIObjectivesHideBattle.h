#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Timelines {

// Hides the battle rows of the objectives panel; done at once. Here: it notes the call
// ("StepUIObjectivesHideBattle").
class StepUIObjectivesHideBattle : public StepNoted {
public:
    StepUIObjectivesHideBattle() : StepNoted("StepUIObjectivesHideBattle") {}
};

} // namespace Cindral::Dungeon::Timelines
