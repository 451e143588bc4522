#pragma once

#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

// Met once the campaign has collected more cognition points than the threshold, not at it.
class CanticleUnlockObjectiveCognitionCollected : public CanticleUnlockObjectiveThreshold {
public:
    CanticleUnlockObjectiveCognitionCollected();

    int collected = 1;

    // The campaign's cognition points collected.
    int CalculteValue(const StatsContainer& stats) const;

    int GetUnlockValue() const override { return collected; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    const char* Term() const override;
};

} // namespace Cindral::Hub
