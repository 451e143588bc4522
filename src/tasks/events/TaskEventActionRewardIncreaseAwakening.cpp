#include "tasks/events/TaskEventActionRewardIncreaseAwakening.h"

#include "blackbox/StandInCalls.h"
#include "tasks/exploration/DungeonEventNodeName.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardIncreaseAwakening::Execute()
{
    co_yield TaskEventActionTrigger::Execute();
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskEventActionRewardIncreaseAwakening " + DungeonEventNodeName(nodeEvent) + (isVictoryAction ? " victory" : ""));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
