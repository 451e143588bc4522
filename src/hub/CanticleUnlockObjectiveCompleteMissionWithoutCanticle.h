#pragma once

#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

// Met once at least that many missions have ended without a canticle played.
class CanticleUnlockObjectiveCompleteMissionWithoutCanticle : public CanticleUnlockObjectiveThreshold {
public:
    CanticleUnlockObjectiveCompleteMissionWithoutCanticle();

    int missionToComplete = 1;

    // The campaign's missions ended without a canticle.
    int CalculteValue(const StatsContainer& stats) const;

    int GetUnlockValue() const override { return missionToComplete; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    const char* Term() const override;
};

} // namespace Cindral::Hub
