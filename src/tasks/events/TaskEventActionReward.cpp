/*
 * Holds the player lookup and the warning shared by the reward tasks. RequirePlayer only logs and
 * returns null, so the calling task must test the pointer and leave by itself.
 */
#include "tasks/events/TaskEventActionReward.h"

#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"

#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

Entities::NodePlayer* TaskEventActionReward::RequirePlayer(std::string_view task)
{
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    if (!side) WarnMissing(task, "player side");
    return side;
}

void TaskEventActionReward::WarnMissing(std::string_view task, std::string_view what)
{
    // A task "X" lacking "map" logs "[X] no map in this mission: the reward is not given".
    Brasswick::Engine::Log::Warning("[" + std::string(task) + "] no " + std::string(what) +
                                    " in this mission: the reward is not given");
}

} // namespace Cindral::Dungeon::Exploration::Tasks
