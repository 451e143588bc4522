#pragma once

#include "platform/content/ContentAsset.h"
#include "platform/localization/FormatArgument.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Cindral::Hub {

// An upgrade of the ship bought in the hub's shop; compared by identity. Each kind applies its
// own lasting effect to the current campaign, once, when the technology record unlocks it.
class ShipSkill : public Brasswick::Engine::ContentAsset {
public:
    // Authored data the research screens may show; no rule reads the tier or the cost.
    int tier = 0;
    int cost = 1;
    // Where the reward draw places it: rewards look for a ship skill near a wanted quality.
    float quality = 0.0f;
    // The ship skill that must be unlocked before this one is given as a reward; may be null.
    std::shared_ptr<ShipSkill> requiredShipSkill;
    std::string icon;  // sprite name; empty for none

    // Applies the upgrade to the current campaign; nothing outside one.
    virtual void Execute() = 0;
    // What the upgrade does, in the player's language.
    virtual std::string GetDescription() const = 0;

    // Whether the current campaign's technology record holds it; false outside a campaign.
    bool IsUnlocked() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
    // A prerequisite that names no loaded ship skill would silently drop the condition.
    bool RequiresResolvedReferences() const override { return true; }

protected:
    // The term translated, then filled with the arguments; a translation the arguments cannot
    // fill comes back as it is, a term without translation as the empty text.
    static std::string Describe(std::string_view term, std::span<const Brasswick::Engine::FormatArgument> args = {});
    // total + points held to the int range: the total comes from a save file.
    static int AddPoints(int total, int points);
};

} // namespace Cindral::Hub
