/*
 * Makes the turn task of this entry, passing it a plain pointer without ownership.
 */
#include "tasks/battle/TurnEntityVexilActivity.h"

#include "tasks/battle/TaskBattleTurnEntityVexilActivity.h"

namespace Cindral::Dungeon::Battle {

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntityVexilActivity::CreateTask()
{
    return std::make_shared<Tasks::TaskBattleTurnEntityVexilActivity>(this);
}

} // namespace Cindral::Dungeon::Battle
