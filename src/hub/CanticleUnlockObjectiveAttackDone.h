#pragma once

#include "hub/CanticleUnlockObjective.h"

namespace Cindral::Hub {

// Met once the player's units have made more attacks of one damage type than the threshold, not at it.
class CanticleUnlockObjectiveAttackDone : public CanticleUnlockObjective {
public:
    DAMAGE_TYPE type = DAMAGE_TYPE::PHYSICAL;
    int attacksDone = 1;

    // The campaign's attacksDone count of that type.
    int CalculteValue(const StatsContainer& stats) const;

    bool Unlocked(const StatsContainer& stats) const override;
    int GetUnlockValue() const override { return attacksDone; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    std::string GetUnlockRequirement() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
