#pragma once

#include "hub/MissionReward.h"

#include <memory>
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

    // The override when set; else none: drawing one among those the player lacks comes with
    // the hub's reward work. `excluded` may be null.
    std::shared_ptr<ShipSkill> GetShipSkill(const std::vector<std::shared_ptr<ShipSkill>>* excluded = nullptr) const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
