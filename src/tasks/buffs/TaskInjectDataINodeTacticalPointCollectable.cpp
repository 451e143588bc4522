/*
 * Passes the source on to a nested refresh task, so a restored source is shown by the same code as
 * a refreshed one.
 */
#include "tasks/buffs/TaskInjectDataINodeTacticalPointCollectable.h"

#include "tasks/buffs/TaskINodeTacticalPointRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskInjectDataINodeTacticalPointCollectable::Setup()
{
    co_yield Task::Execute(std::make_shared<TaskINodeTacticalPointRefresh>(item));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
