#pragma once

#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

// Met once at least that many canticles have been played.
class CanticleUnlockObjectiveUseCanticle : public CanticleUnlockObjectiveThreshold {
public:
    CanticleUnlockObjectiveUseCanticle();

    int useCanticle = 1;

    // The campaign's canticles played.
    int CalculteValue(const StatsContainer& stats) const;

    int GetUnlockValue() const override { return useCanticle; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    const char* Term() const override;
};

} // namespace Cindral::Hub
