#pragma once

#include "hub/CanticleUnlockObjective.h"

namespace Cindral::Hub {

// Met once at least that many canticles have been played.
class CanticleUnlockObjectiveUseCanticle : public CanticleUnlockObjective {
public:
    int useCanticle = 1;

    // The campaign's useCanticle.
    int CalculteValue(const StatsContainer& stats) const;

    bool Unlocked(const StatsContainer& stats) const override;
    int GetUnlockValue() const override { return useCanticle; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    std::string GetUnlockRequirement() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
