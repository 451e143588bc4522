#pragma once

#include "hub/CanticleUnlockObjective.h"

namespace Cindral::Hub {

// Met once the player's units have made at least that many attacks with a weapon-spirit outcome.
class CanticleUnlockObjectiveVessantFire : public CanticleUnlockObjective {
public:
    int vessantFire = 1;

    // The campaign's vessantFire.
    int CalculteValue(const StatsContainer& stats) const;

    bool Unlocked(const StatsContainer& stats) const override;
    int GetUnlockValue() const override { return vessantFire; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    std::string GetUnlockRequirement() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
