#include "timelines/StepUIDungeonAwakeSlotsRefresh.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonAwakeSlotsRefresh::Start()
{
    Blackbox::StandInCalls::Note("StepUIDungeonAwakeSlotsRefresh");
}

} // namespace Cindral::Dungeon::Timelines
