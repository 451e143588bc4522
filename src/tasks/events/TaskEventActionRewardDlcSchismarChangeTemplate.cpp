/*
 * Runs the base reward routine, then copies the reward's room template into the player's record
 * and adds the objective line.
 */
#include "tasks/events/TaskEventActionRewardDlcSchismarChangeTemplate.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "timelines/StepUIDungeonEventDialogAddRewardObjectiveUpdate.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardDlcSchismarChangeTemplate::Execute()
{
    co_yield TaskEventActionReward::Execute();
    Entities::NodePlayer* side = RequirePlayer("TaskEventActionRewardDlcSchismarChangeTemplate");
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    // Leaves before the write and the line together, so the dialog never reports a template that
    // was not stored.
    if (!record || !reward) co_return;
    record->dlcSchismarTemplate = reward->template_;
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardObjectiveUpdate>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
