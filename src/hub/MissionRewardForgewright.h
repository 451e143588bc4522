#pragma once

#include "hub/MissionReward.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {
class ForgewrightDataBase;
}

namespace Cindral::Hub {

// One more commander for the player's order, brought by the library's commander ship skill for
// that commander.
class MissionRewardForgewright : public MissionReward {
public:
    std::shared_ptr<Dungeon::Entities::ForgewrightDataBase> forgewrightDataBase;

    MissionRewardForgewright();
    ~MissionRewardForgewright() override;

    // "x1".
    std::string GetRewardQuantity() const override;
    // Unlocks each commander ship skill of the library naming this commander that is not
    // unlocked yet; then a team of exactly four commanders unlocks the four-commander
    // achievement, one of exactly six the six-commander one. Nothing outside a campaign.
    void GetReward() const override;
    // The mission library's reward icon.
    std::string GetIcon() const override;
    bool ShowQuality() const override { return false; }
    bool ShowMultiplier() const override { return false; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
