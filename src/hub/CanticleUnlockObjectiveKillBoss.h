#pragma once

#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

// Met once at least that many missions against a boss have been won.
class CanticleUnlockObjectiveKillBoss : public CanticleUnlockObjectiveThreshold {
public:
    CanticleUnlockObjectiveKillBoss();

    int bossToKill = 1;

    // The campaign's boss missions won.
    int CalculteValue(const StatsContainer& stats) const;

    int GetUnlockValue() const override { return bossToKill; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    const char* Term() const override;
};

} // namespace Cindral::Hub
