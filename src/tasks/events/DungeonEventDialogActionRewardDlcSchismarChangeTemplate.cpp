/*
 * Carries an authored room template through the archive and hands the reward to a trigger when one
 * is asked for.
 */
#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangeTemplate.h"

#include "tasks/events/TaskEventActionRewardDlcSchismarChangeTemplate.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionRewardDlcSchismarChangeTemplate::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    // The key is the bare word, while the member needs its trailing underscore because template is
    // a C++ keyword.
    Saves::SaveChecks::Enum(archive, "template", template_, &RoomTemplateData::IsValid);
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardDlcSchismarChangeTemplate::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionRewardDlcSchismarChangeTemplate>(this);
}

} // namespace Cindral::Dungeon::Exploration
