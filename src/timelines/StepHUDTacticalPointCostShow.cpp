#include "timelines/StepHUDTacticalPointCostShow.h"

#include "blackbox/StandInCalls.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

void StepHUDTacticalPointCostShow::Start()
{
    Blackbox::StandInCalls::Note("StepHUDTacticalPointCostShow " + std::to_string(index) + " " + std::to_string(value));
}

} // namespace Cindral::Dungeon::Timelines
