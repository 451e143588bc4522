/*
 * Gives a blueprint, either the authored one or a random one from the library. The choice is made
 * in GetBlueprint, which GetTaskTrigger calls while building the task, so the task receives a
 * blueprint already decided.
 */
#include "tasks/events/DungeonEventDialogActionRewardBlueprint.h"

#include "entities/CindralLibrary.h"
#include "saves/GameplayConfig.h"
#include "tasks/events/TaskEventActionRewardBlueprint.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "hub/Blueprint.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

DungeonEventDialogActionRewardBlueprint::DungeonEventDialogActionRewardBlueprint()
{
    // Lower levels run first, so this goes ahead of rewards left at 0; Serialize handles the same
    // field, so content can set another level.
    priorityLevel = -10;
}

DungeonEventDialogActionRewardBlueprint::~DungeonEventDialogActionRewardBlueprint() = default;

std::string DungeonEventDialogActionRewardBlueprint::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardBlueprint);
}

void DungeonEventDialogActionRewardBlueprint::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("isWeapon", isWeapon);
    archive.Field("isBackpack", isBackpack);
    archive.Field("overrideBlueprint", overrideBlueprint);
    archive.Field("overridedBlueprint", overridedBlueprint);
    // The check applies to content files only; other archives may load an override without its
    // blueprint. It needs both fields read first.
    if (archive.IsReading() && archive.ReadsContentFile() && overrideBlueprint && !overridedBlueprint) {
        archive.Fail("overridedBlueprint is missing or names no loaded blueprint");
    }
}

std::shared_ptr<Hub::Blueprint> DungeonEventDialogActionRewardBlueprint::GetBlueprint(
    const std::vector<std::shared_ptr<Hub::Blueprint>>& excluded) const
{
    // The authored blueprint wins even if it is listed in excluded; the weapon and backpack flags
    // are ignored too.
    if (overrideBlueprint) return overridedBlueprint;
    const auto* library = Entities::CindralLibrary::Instance();
    // Without the library there is nothing to draw from, so callers must handle null.
    if (!library) return nullptr;
    return library->GetRandomBlueprint(Boot::GameplayConfig::GetBlueprintQuality(), isWeapon, isBackpack, excluded);
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardBlueprint::GetTaskTrigger() const
{
    // Each call without an override draws again, with nothing excluded, so two tasks from one
    // action can carry different blueprints.
    return std::make_shared<Tasks::TaskEventActionRewardBlueprint>(this, GetBlueprint({}));
}

} // namespace Cindral::Dungeon::Exploration
