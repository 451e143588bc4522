#pragma once

#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

// Met once the star-god boss's mission has been won; it asks for that one win.
class CanticleUnlockObjectiveKillOrrivax : public CanticleUnlockObjectiveThreshold {
public:
    CanticleUnlockObjectiveKillOrrivax();

    // 1 once the campaign's flag is set, else 0.
    int CalculteValue(const StatsContainer& stats) const;

    int GetUnlockValue() const override { return 1; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    void Serialize(Brasswick::Engine::Archive&) override {}

protected:
    const char* Term() const override;
};

} // namespace Cindral::Hub
