#pragma once

#include "hub/MissionReward.h"

#include <string>

namespace Cindral::Hub {

// Hub currency: a set amount, or one drawn from the gameplay configuration's range.
class MissionRewardData : public MissionReward {
public:
    bool overrideData = false;
    int overridedData = 0;

    // The amount; with `applyModifier` the campaign's currency modifier (a percentage) is
    // added. Outside a campaign there is no modifier and no awakening countdown.
    int GetQuantity(bool applyModifier) const;
    // Sets the amount paid, whatever the configuration says.
    void SetCustomData(int value);

    // The amount with the campaign's modifier, as a decimal integer.
    std::string GetRewardQuantity() const override;
    // Adds the amount with the modifier to the currency owned; nothing outside a campaign.
    void GetReward() const override;
    // The mission library's currency icon.
    std::string GetIcon() const override;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
