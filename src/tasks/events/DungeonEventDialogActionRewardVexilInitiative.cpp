/*
 * Turns the authored side into a signed number and hands it to the task that applies it. The
 * reward is open only while the initiative now in force reads 0, so one that is already set is not
 * replaced by another.
 */
#include "tasks/events/DungeonEventDialogActionRewardVexilInitiative.h"

#include "helpers/SearchNodePlayerConstraints.h"
#include "tasks/events/TaskEventActionRewardVexilInitiative.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardVexilInitiative::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardInitiative);
}

void DungeonEventDialogActionRewardVexilInitiative::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "initiative", initiative, &DungeonEventDialogActionRewardVexilInitiative::IsValid);
}

bool DungeonEventDialogActionRewardVexilInitiative::CanReward() const
{
    return Config::SearchNodePlayerConstraints::GetInitiative() == 0;
}

int DungeonEventDialogActionRewardVexilInitiative::GetValue() const
{
    // The stored enum numbers are not the results: CINDRAL_FIRST is stored as 2 but gives -1,
    // while VEXIL_FIRST is 1 in both. A plain cast would therefore be wrong.
    switch (initiative) {
    case INITIATIVE::CINDRAL_FIRST: return -1;
    case INITIATIVE::VEXIL_FIRST: return 1;
    case INITIATIVE::DEFAULT: return 0;
    }
    // Reached only by a number outside the enum, which then counts as the usual order.
    return 0;
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardVexilInitiative::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionRewardVexilInitiative>(this, GetValue());
}

} // namespace Cindral::Dungeon::Exploration
