#pragma once

#include "hub/MissionReward.h"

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

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
