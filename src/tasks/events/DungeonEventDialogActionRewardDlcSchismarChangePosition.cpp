/*
 * Carries an authored start position through the archive and hands the reward to a trigger when
 * one is asked for.
 */
#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangePosition.h"

#include "tasks/events/TaskEventActionRewardDlcSchismarChangePosition.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionRewardDlcSchismarChangePosition::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "position", position, &Interactive::AreaSpawnDataMb::IsValid);
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardDlcSchismarChangePosition::GetTaskTrigger() const
{
    // No position argument is passed; the trigger gets the reward itself, whose public position
    // field holds the choice.
    return std::make_shared<Tasks::TaskEventActionRewardDlcSchismarChangePosition>(this);
}

} // namespace Cindral::Dungeon::Exploration
