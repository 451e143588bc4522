/*
 * Runs the base reward routine, then copies the reward's start position into the player's record
 * and adds the line that reports it.
 */
#include "tasks/events/TaskEventActionRewardDlcSchismarChangePosition.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "timelines/StepUIDungeonEventDialogAddRewardPositionUpdate.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardDlcSchismarChangePosition::Execute()
{
    co_yield TaskEventActionReward::Execute();
    Entities::NodePlayer* side = RequirePlayer("TaskEventActionRewardDlcSchismarChangePosition");
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    // Both are needed: without them nothing is stored, so no line may claim a change.
    if (!record || !reward) co_return;
    record->dlcSchismarStartPosition = reward->position;
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardPositionUpdate>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
