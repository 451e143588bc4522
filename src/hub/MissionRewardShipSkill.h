#pragma once

#include "hub/MissionReward.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {

class ShipSkill;

// A ship upgrade.
class MissionRewardShipSkill : public MissionReward {
public:
    bool overrideShipSkill = false;
    std::shared_ptr<ShipSkill> overridedShipSkill;

    MissionRewardShipSkill() = default;
    // A reward of exactly that item (quality 0, multiplier 1).
    explicit MissionRewardShipSkill(std::shared_ptr<ShipSkill> item);

    // The override when set; else one drawn afresh near the reward's quality among the
    // library's reward ship skills the player lacks, leaving out `excluded` (may be null), those
    // another offer promises and those whose required skill is locked or promised.
    std::shared_ptr<ShipSkill> GetShipSkill(const std::vector<std::shared_ptr<ShipSkill>>* excluded = nullptr) const;
    // The library's reward ship skills, in library order; empty without the library.
    static std::vector<std::shared_ptr<ShipSkill>> GetAvailableShipSkills();

    // "-".
    std::string GetRewardQuantity() const override;
    // Unlocks the ship skill (applying its effect) unless already unlocked.
    void GetReward() const override;
    // The ship skill's icon; empty without one.
    std::string GetIcon() const override;
    // The ship skill's description; empty without one.
    std::string GetDescription() const override;
    bool ShowMultiplier() const override { return false; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
