/*
 * Queues one step that darkens the turret and stops its sweep, leaving the change itself to that
 * step; without a node nothing is queued.
 */
#include "tasks/interactive/TaskINodeInteractiveVexilTurretDisable.h"

#include "timelines/StepNodeVexilTurretDisable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveVexilTurretDisable::Execute()
{
    if (!nodeInteractive) co_return;
    AppendStep(std::make_shared<Timelines::StepNodeVexilTurretDisable>(nodeInteractive));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
