#pragma once

#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

// Met once the player's units have made at least that many attacks with a weapon-spirit outcome.
class CanticleUnlockObjectiveVessantFire : public CanticleUnlockObjectiveThreshold {
public:
    CanticleUnlockObjectiveVessantFire();

    int vessantFire = 1;

    // The campaign's weapon-spirit attacks.
    int CalculteValue(const StatsContainer& stats) const;

    int GetUnlockValue() const override { return vessantFire; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    const char* Term() const override;
};

} // namespace Cindral::Hub
