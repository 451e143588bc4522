/*
 * Offers to lower the awakening gauge while it holds something, and makes the task with the amount
 * to take off. Availability is read from the running gauge, the amount from content or the
 * config's decrease range, and neither looks at the other.
 */
#include "tasks/events/DungeonEventDialogActionRewardReduceAwakening.h"

#include "saves/GameplayConfig.h"
#include "saves/SaveChecks.h"
#include "tasks/events/TaskEventActionRewardReduceAwakening.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardReduceAwakening::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardAwakeningLevel);
}

void DungeonEventDialogActionRewardReduceAwakening::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("overrideAwakening", overrideAwakening);
    Saves::SaveChecks::NotNegative(archive, "overridedAwakening", overridedAwakening);
}

bool DungeonEventDialogActionRewardReduceAwakening::CanReward() const
{
    // The pointer is tested first because there may be no gauge at all; the reward is then
    // refused.
    return DungeonManager::dungeonAwakeGauge && DungeonManager::dungeonAwakeGauge->GetAwakeValue() != 0;
}

int DungeonEventDialogActionRewardReduceAwakening::GetAwakening() const
{
    // The override flag settles it even for an authored 0; without it, a missing config gives 0.
    if (overrideAwakening) return overridedAwakening;
    const auto* config = Boot::GameplayConfig::Get();
    return config ? DrawAmount(config->rewardEventAwakeningDecreaseMin, config->rewardEventAwakeningDecreaseMax) : 0;
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardReduceAwakening::GetTaskTrigger() const
{
    // The amount is not limited to what the gauge holds: with the gauge at 3 and an authored 10,
    // the task is given 10.
    return std::make_shared<Tasks::TaskEventActionRewardReduceAwakening>(this, GetAwakening());
}

} // namespace Cindral::Dungeon::Exploration
