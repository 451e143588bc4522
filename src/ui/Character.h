#pragma once

#include "platform/content/ContentAsset.h"

#include <string>

namespace Cindral::UI {

// A speaking story character, compared by identity (a mission's giver, a sector's lord, a
// voice of the campaign view). Pictures and materials are content names; `characterName` is
// the localisation term of the name shown (the asset's own `name` is its content name).
class Character : public Brasswick::Engine::ContentAsset {
public:
    std::string characterName;
    std::string portrait;
    std::string matPortrait;
    // The material used over the data-net view; empty for none.
    std::string matPortraitLumivell;
    // The sound event played when the player opens this giver's missions; empty for none.
    std::string sfxMissionOpened;

    std::string_view TypeName() const override { return "Character"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::UI
