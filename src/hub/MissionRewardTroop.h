#pragma once

#include "hub/MissionReward.h"

#include <memory>
#include <string>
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

    // The override when set; else one drawn afresh near the reward's quality among the
    // library's available troop blueprints the player lacks, leaving out `excluded` (may be
    // null), those another offer promises and those whose required blueprint is locked or
    // promised.
    std::shared_ptr<TroopBlueprint> GetTroopBlueprint(const std::vector<std::shared_ptr<TroopBlueprint>>* excluded = nullptr) const;

    // "-".
    std::string GetRewardQuantity() const override;
    // Unlocks the troop blueprint in the team record unless already unlocked.
    void GetReward() const override;
    // The avatar of the blueprint's troop; empty without one.
    std::string GetIcon() const override;
    // The troop's unit name, translated; empty without one.
    std::string GetDescription() const override;
    bool ShowMultiplier() const override { return false; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
