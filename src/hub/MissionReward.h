#pragma once

#include "platform/serialization/Serializable.h"

#include <string>

namespace Cindral::Hub {

// One reward of a mission, authored inside the mission's objective: a kind per thing paid.
// `quality` (0 to 1) says how valuable a drawn item should be; `multiplier` scales currency.
// Both must be finite numbers: a content file with NaN or an infinity fails to load.
// Outside a campaign a reward pays nothing.
class MissionReward : public Brasswick::Engine::Serializable {
public:
    float quality = 0.0f;
    float multiplier = 1.0f;

    // The text shown as the quantity; empty for a kind that shows none.
    virtual std::string GetRewardQuantity() const { return {}; }
    // Pays the reward into the current campaign; a kind that pays nothing does nothing.
    virtual void GetReward() const {}
    // The icon's sprite name; empty for none.
    virtual std::string GetIcon() const { return {}; }
    // What the item is, in the player's language; empty for none.
    virtual std::string GetDescription() const { return {}; }
    // For the authoring tools: whether `quality` and `multiplier` apply to the kind. No game
    // rule reads them.
    virtual bool ShowQuality() const { return true; }
    virtual bool ShowMultiplier() const { return true; }
    // Called once the multiplier is applied; no kind does anything.
    virtual void AfterMultiplier() {}

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
