#pragma once

#include "hub/CanticleUnlockObjective.h"

namespace Cindral::Hub {

// Met once the star-god boss's mission has been won; it asks for that one win.
class CanticleUnlockObjectiveKillOrrivax : public CanticleUnlockObjective {
public:
    // 1 once the campaign's flag is set, else 0.
    int CalculteValue(const StatsContainer& stats) const;

    bool Unlocked(const StatsContainer& stats) const override;
    int GetUnlockValue() const override { return 1; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    std::string GetUnlockRequirement() const override;
    void Serialize(Brasswick::Engine::Archive&) override {}
};

} // namespace Cindral::Hub
