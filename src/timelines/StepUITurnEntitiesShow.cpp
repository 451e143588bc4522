#include "timelines/StepUITurnEntitiesShow.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnEntitiesShow::Start()
{
    Blackbox::StandInCalls::Note("StepUITurnEntitiesShow");
}

} // namespace Cindral::Dungeon::Timelines
