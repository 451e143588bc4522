#include "timelines/StepNodeMitesExitCrawlith.h"

namespace Cindral::Dungeon::Timelines {

std::string StepNodeMitesExitCrawlith::ToString() const
{
    return "StepNodeMitesExitCrawlith(delay " + std::to_string(GetDelay()) + ")";
}

} // namespace Cindral::Dungeon::Timelines
