#pragma once

#include "hub/MissionReward.h"

#include <memory>
#include <string>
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

    // The override when set; else one drawn afresh near the reward's quality among those the
    // player lacks, leaving out `excluded` (may be null) and those another offer promises.
    std::shared_ptr<Blueprint> GetBlueprint(const std::vector<std::shared_ptr<Blueprint>>* excluded = nullptr) const;

    // "-".
    std::string GetRewardQuantity() const override;
    // Unlocks the blueprint; nothing without one.
    void GetReward() const override;
    // The icon of the blueprint's equipment; empty without one.
    std::string GetIcon() const override;
    bool ShowMultiplier() const override { return false; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
