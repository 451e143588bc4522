/*
 * Reads the turret's active state once and yields to the general enable or disable task
 * accordingly, so lighting and sweeping are not handled here; without a node neither task is run.
 */
#include "tasks/interactive/TaskINodeInteractiveVexilTurretInitialize.h"

#include "tasks/interactive/TaskINodeInteractiveDisable.h"
#include "tasks/interactive/TaskINodeInteractiveEnable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveVexilTurretInitialize::Execute()
{
    if (!nodeInteractive) co_return;
    Entities::INodeInteractive* turret = nodeInteractive;
    if (turret->IsActive()) {
        co_yield Task::Execute(std::make_shared<TaskINodeInteractiveEnable>(turret));
    } else {
        co_yield Task::Execute(std::make_shared<TaskINodeInteractiveDisable>(turret));
    }
}

} // namespace Cindral::Dungeon::Interactive::Tasks
