#pragma once

#include "hub/SLOT.h"
#include "platform/content/ContentAsset.h"

#include <string>

namespace Cindral::Hub {

// The visual identity of a commander (portraits and their material, by content name, the cloth
// material and the backpack slot forced on its hub model, the sound event played when it is
// selected, the one its enraged weapon spirit plays on a critical attack and the one played as
// it starts a walk). The content library hands identities out by team position.
class ForgewrightInfo : public Brasswick::Engine::ContentAsset {
public:
    std::string avatarEnabled;
    std::string avatarDisabled;
    std::string matAvatar;
    // Material name of the cloth put on the commander's hub model.
    std::string defaultClothMaterial;
    // The backpack slot forced on the hub model; NONE for none. A value outside the slots
    // fails the load.
    SLOT customBackpack = SLOT::NONE;
    std::string sfxSelection;
    // Played when the commander is picked on the ship (team deck, deployment).
    std::string sfxSelectionHub;
    std::string sfxVessantCritical;
    std::string sfxWalkStart;

    std::string_view TypeName() const override { return "ForgewrightInfo"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
