#include "timelines/StepHUDMoveOpportunityHide.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepHUDMoveOpportunityHide::Start()
{
    Blackbox::StandInCalls::Note("StepHUDMoveOpportunityHide");
}

} // namespace Cindral::Dungeon::Timelines
