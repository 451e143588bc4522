#pragma once

#include "platform/content/ContentAsset.h"

#include <string>

namespace Cindral::Hub {

// An upgrade of the ship bought in the hub's shop; compared by identity. Each kind applies its
// own lasting effect to the current campaign, once, when the technology record unlocks it.
class ShipSkill : public Brasswick::Engine::ContentAsset {
public:
    std::string icon;  // sprite name; empty for none

    // Applies the upgrade to the current campaign; nothing outside one.
    virtual void Execute() = 0;
    // What the upgrade does, in the player's language.
    virtual std::string GetDescription() const = 0;

    // Whether the current campaign's technology record holds it; false outside a campaign.
    bool IsUnlocked() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // total + points held to the int range: the total comes from a save file.
    static int AddPoints(int total, int points);
};

} // namespace Cindral::Hub
