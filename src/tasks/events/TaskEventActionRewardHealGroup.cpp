/*
 * Runs the base reward routine, then adds one heal action per unit and the interface steps that
 * follow.
 */
#include "tasks/events/TaskEventActionRewardHealGroup.h"

#include "tasks/battle/ActionDungeonINodeDestroyableHeal.h"
#include "timelines/StepUIDungeonEventDialogAddRewardHealAll.h"
#include "timelines/StepUIExploControlShowDuration.h"
#include "timelines/StepUIExploDeployRefresh.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardHealGroup::Execute()
{
    co_yield TaskEventActionReward::Execute();
    for (Entities::INodeDestroyable* unit : units) {
        // Null entries are skipped without stopping the loop.
        if (unit) AddAction(std::make_shared<Battle::Actions::ActionDungeonINodeDestroyableHeal>(unit, type, value));
    }
    AppendLine(std::make_shared<Timelines::StepUIExploControlShowDuration>(3.0f));
    AppendLine(std::make_shared<Timelines::StepUIExploDeployRefresh>());
    // Carries the value given to each unit, not a sum: three units at 2 still pass 2.
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardHealAll>(value));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
