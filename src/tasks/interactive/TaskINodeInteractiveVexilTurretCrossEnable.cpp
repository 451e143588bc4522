/*
 * Queues two timeline steps for a cross turret, weapons first and enabling second, and does
 * nothing without a turret.
 */
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossEnable.h"

#include "timelines/StepNodeVexilTurretCrossRefreshWeapons.h"
#include "timelines/StepNodeVexilTurretCrossEnable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveVexilTurretCrossEnable::Execute()
{
    if (!nodeInteractive) co_return;
    // Refreshed first, so the enable step finds the right weapons showing.
    AppendStep(std::make_shared<Timelines::StepNodeVexilTurretCrossRefreshWeapons>(nodeInteractive));
    AppendStep(std::make_shared<Timelines::StepNodeVexilTurretCrossEnable>(nodeInteractive));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
