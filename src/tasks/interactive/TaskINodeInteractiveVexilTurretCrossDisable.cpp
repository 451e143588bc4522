/*
 * Queues two timeline steps for a cross turret, weapons first and disabling second, and does
 * nothing without a turret.
 */
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossDisable.h"

#include "timelines/StepNodeVexilTurretCrossRefreshWeapons.h"
#include "timelines/StepNodeVexilTurretCrossDisable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveVexilTurretCrossDisable::Execute()
{
    if (!nodeInteractive) co_return;
    // Refreshed first, so the disable step finds the right weapons showing.
    AppendStep(std::make_shared<Timelines::StepNodeVexilTurretCrossRefreshWeapons>(nodeInteractive));
    AppendStep(std::make_shared<Timelines::StepNodeVexilTurretCrossDisable>(nodeInteractive));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
