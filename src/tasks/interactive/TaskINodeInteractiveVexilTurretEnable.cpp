/*
 * Queues one step that lights the turret and starts its sweep, the mirror of the disable task;
 * without a node nothing is queued.
 */
#include "tasks/interactive/TaskINodeInteractiveVexilTurretEnable.h"

#include "timelines/StepNodeVexilTurretEnable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveVexilTurretEnable::Execute()
{
    if (!nodeInteractive) co_return;
    AppendStep(std::make_shared<Timelines::StepNodeVexilTurretEnable>(nodeInteractive));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
