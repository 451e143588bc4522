#include "tasks/events/TaskEventActionRewardData.h"

#include "blackbox/StandInCalls.h"
#include "tasks/exploration/DungeonEventNodeName.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardData::Execute()
{
    co_yield TaskEventActionTrigger::Execute();
    Blackbox::StandInCalls::Note("TaskEventActionRewardData " + DungeonEventNodeName(nodeEvent) + (isVictoryAction ? " victory" : ""));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
