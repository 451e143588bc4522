/*
 * Turns an awakening increase into a task that carries a fixed number. The number is settled while
 * the task is made, from the authored value or the config's increase range, so the task does not
 * have to know which of the two it was.
 */
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"

#include "saves/GameplayConfig.h"
#include "saves/SaveChecks.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "tasks/events/TaskEventActionRewardIncreaseAwakening.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardIncreaseAwakening::GetTaskTrigger() const
{
    // Settles the amount anew at each call, so two tasks made from one reward may carry different
    // numbers when the amount is drawn.
    return std::make_shared<Tasks::TaskEventActionRewardIncreaseAwakening>(this, GetAwakening());
}

std::string DungeonEventDialogActionRewardIncreaseAwakening::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardAwakeningLevel);
}

void DungeonEventDialogActionRewardIncreaseAwakening::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("overrideAwakening", overrideAwakening);
    // Goes through the check whether or not the override flag is set.
    Saves::SaveChecks::NotNegative(archive, "overridedAwakening", overridedAwakening);
}

int DungeonEventDialogActionRewardIncreaseAwakening::GetAwakening() const
{
    // An authored 0 counts as an amount and stays 0.
    if (overrideAwakening) return overridedAwakening;
    const auto* config = Boot::GameplayConfig::Get();
    return config ? DrawAmount(config->rewardEventAwakeningIncreaseMin, config->rewardEventAwakeningIncreaseMax) : 0;
}

} // namespace Cindral::Dungeon::Exploration
