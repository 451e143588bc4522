/*
 * Runs the base reward routine, then adds a heal action for its single unit and the two interface
 * steps.
 */
#include "tasks/events/TaskEventActionRewardHealUnit.h"

#include "tasks/battle/ActionDungeonINodeDestroyableHeal.h"
#include "timelines/StepUIDungeonEventDialogAddRewardHeal.h"
#include "timelines/StepUIExploDeployRefresh.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardHealUnit::Execute()
{
    co_yield TaskEventActionReward::Execute();
    // Tested before anything is added, because the heal action and the line both take the unit.
    if (!unit) co_return;
    AddAction(std::make_shared<Battle::Actions::ActionDungeonINodeDestroyableHeal>(unit, type, value));
    AppendLine(std::make_shared<Timelines::StepUIExploDeployRefresh>());
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardHeal>(unit, value));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
