#include "timelines/StepUITurnEntitiesRefresh.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnEntitiesRefresh::Start()
{
    Blackbox::StandInCalls::Note("StepUITurnEntitiesRefresh");
}

} // namespace Cindral::Dungeon::Timelines
