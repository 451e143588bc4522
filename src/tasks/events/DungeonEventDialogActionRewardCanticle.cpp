/*
 * Gives a canticle with an amount of progress, unless the save shows it as already unlocked.
 * CanReward reads the current save at each call, while GetTaskTrigger does not repeat that test,
 * so CanReward has to be asked first.
 */
#include "tasks/events/DungeonEventDialogActionRewardCanticle.h"

#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/events/TaskEventActionRewardCanticle.h"

#include "hub/Canticle.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

DungeonEventDialogActionRewardCanticle::DungeonEventDialogActionRewardCanticle() = default;

DungeonEventDialogActionRewardCanticle::DungeonEventDialogActionRewardCanticle(std::shared_ptr<Hub::Canticle> canticle, int progress)
    : canticle(std::move(canticle)), progress(progress)
{
    // Set only by this constructor; a default-built action starts at level 0.
    priorityLevel = -10;
}

DungeonEventDialogActionRewardCanticle::~DungeonEventDialogActionRewardCanticle() = default;

void DungeonEventDialogActionRewardCanticle::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("canticle", canticle);
    archive.Field("progress", progress);
    // A content file must name a loaded canticle; other archives may leave it null.
    if (archive.IsReading() && archive.ReadsContentFile() && !canticle) {
        archive.Fail("canticle is missing or names no loaded canticle");
    }
}

bool DungeonEventDialogActionRewardCanticle::CanReward() const
{
    const Saves::SaveState* state = Saves::SaveManager::Get();
    // Each link from the save to the canticles may be absent, and any gap leaves owned null.
    const auto* owned = state && state->dataStarhold ? state->dataStarhold->canticles.get() : nullptr;
    // With no canticle record nothing counts as unlocked, so the reward is allowed.
    return !owned || !owned->IsCanticleUnlocked(canticle);
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardCanticle::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionRewardCanticle>(this, canticle, progress);
}

} // namespace Cindral::Dungeon::Exploration
