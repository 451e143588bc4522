#pragma once

#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

// Met once the player's units have moved at least that many whole metres.
class CanticleUnlockObjectiveMove : public CanticleUnlockObjectiveThreshold {
public:
    CanticleUnlockObjectiveMove();

    int meters = 1;

    // The campaign's distance moved, truncated toward zero (kept in the int range).
    int CalculteValue(const StatsContainer& stats) const;

    int GetUnlockValue() const override { return meters; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    const char* Term() const override;
};

} // namespace Cindral::Hub
