/*
 * Waits for the base trigger routine, which ends at once, then, only while calls are being
 * recorded, builds and notes one text from the event node's name.
 */
#include "tasks/events/TaskEventActionRewardData.h"

#include "blackbox/StandInCalls.h"
#include "tasks/exploration/DungeonEventNodeName.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardData::Execute()
{
    co_yield TaskEventActionTrigger::Execute();
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskEventActionRewardData " + DungeonEventNodeName(nodeEvent) + (isVictoryAction ? " victory" : ""));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
