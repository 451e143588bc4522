#include "timelines/StepHUDTacticalPointCostHide.h"

#include "blackbox/StandInCalls.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

void StepHUDTacticalPointCostHide::Start()
{
    Blackbox::StandInCalls::Note("StepHUDTacticalPointCostHide " + std::to_string(index));
}

} // namespace Cindral::Dungeon::Timelines
