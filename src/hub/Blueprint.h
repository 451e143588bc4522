#pragma once

#include "platform/content/ContentAsset.h"

#include <cstdint>

namespace Cindral::Hub {

// An equipment blueprint the hub's workshop can unlock; compared by identity.
class Blueprint : public Brasswick::Engine::ContentAsset {
public:
    // The weapon family the campaign options can withhold; NONE for anything that is no weapon.
    enum class WEAPON_TYPE : std::int32_t { NONE = 0, MELEE = 1, RANGE = 2 };

    WEAPON_TYPE weaponType = WEAPON_TYPE::NONE;
    // An area weapon: withheld from campaigns started without area weapons.
    bool isWeaponAoe = false;

    std::string_view TypeName() const override { return "Blueprint"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Whether the current campaign's technology record holds it; false outside a campaign.
    bool IsUnlocked() const;
};

} // namespace Cindral::Hub
