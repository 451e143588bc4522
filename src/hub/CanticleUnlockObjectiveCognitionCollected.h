#pragma once

#include "hub/CanticleUnlockObjective.h"

namespace Cindral::Hub {

// Met once the campaign has collected more cognition points than the threshold, not at it.
class CanticleUnlockObjectiveCognitionCollected : public CanticleUnlockObjective {
public:
    int collected = 1;

    // The campaign's cpCollected.
    int CalculteValue(const StatsContainer& stats) const;

    bool Unlocked(const StatsContainer& stats) const override;
    int GetUnlockValue() const override { return collected; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    std::string GetUnlockRequirement() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
