#include "timelines/StepNodeMitesExitTrap.h"

namespace Cindral::Dungeon::Timelines {

std::string StepNodeMitesExitTrap::ToString() const
{
    return "StepNodeMitesExitTrap(delay " + std::to_string(GetDelay()) + ")";
}

} // namespace Cindral::Dungeon::Timelines
