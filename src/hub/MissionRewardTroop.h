#pragma once

#include "hub/MissionReward.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {

class TroopBlueprint;

// A troop blueprint.
class MissionRewardTroop : public MissionReward {
public:
    bool overrideTroopBlueprint = false;
    std::shared_ptr<TroopBlueprint> overridedTroopBlueprint;

    MissionRewardTroop() = default;
    // A reward of exactly that item (quality 0, multiplier 1).
    explicit MissionRewardTroop(std::shared_ptr<TroopBlueprint> item);

    // The override when set; else none: drawing one among those the player lacks comes with
    // the hub's reward work. `excluded` may be null.
    std::shared_ptr<TroopBlueprint> GetTroopBlueprint(const std::vector<std::shared_ptr<TroopBlueprint>>* excluded = nullptr) const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
