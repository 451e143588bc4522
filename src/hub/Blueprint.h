#pragma once

#include "platform/content/ContentAsset.h"

#include <cstdint>
#include <memory>

namespace Cindral::Dungeon::Data {
class Equipment;
}

namespace Cindral::Hub {

// An equipment blueprint the hub's workshop can unlock; compared by identity.
class Blueprint : public Brasswick::Engine::ContentAsset {
public:
    // The weapon family the campaign options can withhold; NONE for anything that is no weapon.
    enum class WEAPON_TYPE : std::int32_t { NONE = 0, MELEE = 1, RANGE = 2 };
    // What a campaign must have switched on to be offered the blueprint.
    enum class CONSTRAINT : std::int32_t { NONE = 0, DLC_SCHISMAR = 1 };

    CONSTRAINT contraint = CONSTRAINT::NONE;
    // Where the reward pick places it: rewards look for a blueprint near a wanted quality.
    float quality = 0.0f;
    // The price in hub currency the research screen charges.
    int cost = 0;
    // The equipment the blueprint unlocks.
    std::shared_ptr<Dungeon::Data::Equipment> equipment;
    // The blueprint that must be unlocked before this one is given as a reward; may be null.
    std::shared_ptr<Blueprint> requireBlueprint;
    WEAPON_TYPE weaponType = WEAPON_TYPE::NONE;
    // An area weapon: withheld from campaigns started without area weapons.
    bool isWeaponAoe = false;

    std::string_view TypeName() const override { return "Blueprint"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // A prerequisite that names no loaded blueprint would silently drop the condition.
    bool RequiresResolvedReferences() const override { return true; }

    static bool IsValid(CONSTRAINT constraint);

    const std::shared_ptr<Dungeon::Data::Equipment>& GetEquipment() const { return equipment; }

    // Whether the current campaign's technology record holds it; false outside a campaign.
    bool IsUnlocked() const;
};

} // namespace Cindral::Hub
