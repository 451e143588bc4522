/*
 * Queues the damage for a single unit, then the camera shake, the squad refresh and a line naming
 * that unit and the amount.
 */
#include "tasks/events/TaskEventActionRewardDamageUnit.h"

#include "tasks/battle/ActionDungeonINodeDestroyableDamage.h"
#include "timelines/StepUICameraShake.h"
#include "timelines/StepUIDungeonEventDialogAddRewardDamage.h"
#include "timelines/StepUIExploDeployRefresh.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardDamageUnit::Execute()
{
    co_yield TaskEventActionReward::Execute();
    // With no unit the whole reward is dropped, presentation included; the group version still
    // plays its steps for an empty list.
    if (!unit) co_return;
    AddAction(std::make_shared<Battle::Actions::ActionDungeonINodeDestroyableDamage>(unit, type, damage));
    AppendLine(std::make_shared<Timelines::StepUICameraShake>(UI::UIManager::cameraShake.Get(), 1.0f));
    AppendLine(std::make_shared<Timelines::StepUIExploDeployRefresh>());
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardDamage>(unit, damage));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
