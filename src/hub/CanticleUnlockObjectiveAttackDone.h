#pragma once

#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

// Met once the player's units have made more attacks of one damage type than the threshold, not at it.
class CanticleUnlockObjectiveAttackDone : public CanticleUnlockObjectiveThreshold {
public:
    CanticleUnlockObjectiveAttackDone();

    DAMAGE_TYPE type = DAMAGE_TYPE::PHYSICAL;
    int attacksDone = 1;

    // The campaign's attacksDone count of that type.
    int CalculteValue(const StatsContainer& stats) const;

    int GetUnlockValue() const override { return attacksDone; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // Only the two health types have a sentence.
    const char* Term() const override;
};

} // namespace Cindral::Hub
