/*
 * Awaits the task a platform returns for the battle-initialized moment; with a null platform or a
 * null task the routine ends without running anything.
 */
#include "tasks/unitturn/TaskIPlatformOnBattleInitialized.h"

#include "blackbox/Task.h"
#include "entities/IPlatform.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskIPlatformOnBattleInitialized::TaskIPlatformOnBattleInitialized(Entities::IPlatform* platform) : TaskItem(platform) {}

Brasswick::Engine::Routine TaskIPlatformOnBattleInitialized::Execute()
{
    if (!item) co_return;
    std::shared_ptr<Blackbox::Tasks::Task> task = item->OnBattleInitialized();
    if (task) co_yield Task::Execute(task);
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
