#pragma once

#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

// Met once the campaign has ended at least that many missions (won, lost or left).
class CanticleUnlockObjectiveCompleteMission : public CanticleUnlockObjectiveThreshold {
public:
    CanticleUnlockObjectiveCompleteMission();

    int missionToComplete = 1;

    // The campaign's missions ended.
    int CalculteValue(const StatsContainer& stats) const;

    int GetUnlockValue() const override { return missionToComplete; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    const char* Term() const override;
};

} // namespace Cindral::Hub
