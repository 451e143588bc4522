#pragma once

#include "hub/CanticleUnlockObjective.h"

namespace Cindral::Hub {

// Met once the player's units have moved at least that many whole metres.
class CanticleUnlockObjectiveMove : public CanticleUnlockObjective {
public:
    int meters = 1;

    // The campaign's distance moved, truncated toward zero (kept in the int range).
    int CalculteValue(const StatsContainer& stats) const;

    bool Unlocked(const StatsContainer& stats) const override;
    int GetUnlockValue() const override { return meters; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    std::string GetUnlockRequirement() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
