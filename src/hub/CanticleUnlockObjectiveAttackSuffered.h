#pragma once

#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

// Met once the player's units have taken more hits of one damage type than the threshold, not at it.
class CanticleUnlockObjectiveAttackSuffered : public CanticleUnlockObjectiveThreshold {
public:
    CanticleUnlockObjectiveAttackSuffered();

    DAMAGE_TYPE type = DAMAGE_TYPE::PHYSICAL;
    int damagedSuffered = 1;

    // The campaign's sufferedDamageType count of that type.
    int CalculteValue(const StatsContainer& stats) const;

    int GetUnlockValue() const override { return damagedSuffered; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // Only the two health types have a sentence.
    const char* Term() const override;
};

} // namespace Cindral::Hub
