/*
 * Queues one damage action per unit, then four presentation steps: control bar, camera shake,
 * squad refresh and reward line.
 */
#include "tasks/events/TaskEventActionRewardDamageGroup.h"

#include "tasks/battle/ActionDungeonINodeDestroyableDamage.h"
#include "timelines/StepUICameraShake.h"
#include "timelines/StepUIDungeonEventDialogAddRewardDamageAll.h"
#include "timelines/StepUIExploControlShowDuration.h"
#include "timelines/StepUIExploDeployRefresh.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardDamageGroup::Execute()
{
    co_yield TaskEventActionReward::Execute();
    // Null entries are skipped. The steps below sit outside the loop, so they are added once
    // however many units there are, even for none.
    for (Entities::INodeDestroyable* unit : units) {
        if (unit) AddAction(std::make_shared<Battle::Actions::ActionDungeonINodeDestroyableDamage>(unit, type, damage));
    }
    AppendLine(std::make_shared<Timelines::StepUIExploControlShowDuration>(3.0f));
    AppendLine(std::make_shared<Timelines::StepUICameraShake>(UI::UIManager::cameraShake.Get(), 1.0f));
    AppendLine(std::make_shared<Timelines::StepUIExploDeployRefresh>());
    // This is the damage dealt to each unit, not the sum over the group.
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardDamageAll>(damage));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
