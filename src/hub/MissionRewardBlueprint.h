#pragma once

#include "hub/MissionReward.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {

class Blueprint;

// An equipment blueprint; `isWeapon` and `isBackpack` narrow a drawn one.
class MissionRewardBlueprint : public MissionReward {
public:
    bool isWeapon = false;
    bool isBackpack = false;
    bool overrideBlueprint = false;
    std::shared_ptr<Blueprint> overridedBlueprint;

    MissionRewardBlueprint() = default;
    // A reward of exactly that item (quality 0, multiplier 1).
    explicit MissionRewardBlueprint(std::shared_ptr<Blueprint> item);

    // The override when set; else none: drawing one among those the player lacks comes with
    // the hub's reward work. `excluded` may be null.
    std::shared_ptr<Blueprint> GetBlueprint(const std::vector<std::shared_ptr<Blueprint>>* excluded = nullptr) const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
