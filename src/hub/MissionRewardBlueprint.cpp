/*
 * Settles on a blueprint, either the override or a draw from the library, then unlocks it or shows
 * its icon. Payment and icon both go through GetBlueprint and keep no result between calls, so
 * without an override each of them draws for itself. Setting the override is what ties them to one
 * item.
 */
#include "hub/MissionRewardBlueprint.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourIcon.h"
#include "entities/CindralLibrary.h"
#include "hub/Blueprint.h"
#include "platform/serialization/Archive.h"

#include <utility>

namespace Cindral::Hub {

MissionRewardBlueprint::MissionRewardBlueprint(std::shared_ptr<Blueprint> item) : overrideBlueprint(true), overridedBlueprint(std::move(item)) {}

std::shared_ptr<Blueprint> MissionRewardBlueprint::GetBlueprint(const std::vector<std::shared_ptr<Blueprint>>* excluded) const
{
    // Returned even when null: a reward flagged as overridden but holding no blueprint pays
    // nothing instead of falling back to a draw.
    if (overrideBlueprint) return overridedBlueprint;
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    if (!library) return nullptr;
    static const std::vector<std::shared_ptr<Blueprint>> none;
    // A null `excluded` becomes the shared empty list, so the library is handed a list either way.
    return library->GetRandomBlueprint(quality, isWeapon, isBackpack, excluded ? *excluded : none);
}

std::string MissionRewardBlueprint::GetRewardQuantity() const
{
    return "-";
}

void MissionRewardBlueprint::GetReward() const
{
    if (const auto blueprint = GetBlueprint()) Dungeon::Entities::CindralLibrary::UnlockBlueprint(blueprint);
}

std::string MissionRewardBlueprint::GetIcon() const
{
    const auto blueprint = GetBlueprint();
    const auto equipment = blueprint ? blueprint->GetEquipment() : nullptr;
    return equipment && equipment->icons ? equipment->icons->icon : std::string();
}

void MissionRewardBlueprint::Serialize(Brasswick::Engine::Archive& archive)
{
    MissionReward::Serialize(archive);
    archive.Field("isWeapon", isWeapon);
    archive.Field("isBackpack", isBackpack);
    archive.Field("overrideBlueprint", overrideBlueprint);
    archive.Field("overridedBlueprint", overridedBlueprint);
}

} // namespace Cindral::Hub
