#pragma once

#include "hub/CanticleUnlockObjective.h"

namespace Cindral::Hub {

// Met once at least that many missions have ended without a canticle played.
class CanticleUnlockObjectiveCompleteMissionWithoutCanticle : public CanticleUnlockObjective {
public:
    int missionToComplete = 1;

    // The campaign's missionDoneWithoutCanticle.
    int CalculteValue(const StatsContainer& stats) const;

    bool Unlocked(const StatsContainer& stats) const override;
    int GetUnlockValue() const override { return missionToComplete; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    std::string GetUnlockRequirement() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
