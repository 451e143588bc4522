#pragma once

#include "hub/CanticleUnlockObjective.h"

namespace Cindral::Hub {

// Met once the campaign has ended at least that many missions (won, lost or left).
class CanticleUnlockObjectiveCompleteMission : public CanticleUnlockObjective {
public:
    int missionToComplete = 1;

    bool Unlocked(const StatsContainer& stats) const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
