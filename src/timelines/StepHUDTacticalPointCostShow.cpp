#include "timelines/StepHUDTacticalPointCostShow.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

std::string StepHUDTacticalPointCostShow::Detail() const
{
    return " " + std::to_string(value);
}

} // namespace Cindral::Dungeon::Timelines
