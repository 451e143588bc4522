#include "tasks/unitturn/TaskIPlatformInit.h"

#include "blackbox/Task.h"
#include "entities/IPlatform.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskIPlatformInit::TaskIPlatformInit(Entities::IPlatform* platform) : TaskItem(platform) {}

Brasswick::Engine::Routine TaskIPlatformInit::Execute()
{
    if (!item) co_return;
    // The platform kinds hand out no task yet; nothing to await then.
    std::shared_ptr<Blackbox::Tasks::Task> task = item->Initialize();
    if (task) co_yield Task::Execute(task);
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
