/*
 * Makes the task that ends the full turn, passing it the shared pointer that owns this entry.
 */
#include "tasks/battle/TurnEntityEndTurn.h"

#include "tasks/battle/TaskBattleTurnEntityEndTurn.h"

namespace Cindral::Dungeon::Battle {

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntityEndTurn::CreateTask()
{
    return std::make_shared<Tasks::TaskBattleTurnEntityEndTurn>(weak_from_this().lock());
}

} // namespace Cindral::Dungeon::Battle
