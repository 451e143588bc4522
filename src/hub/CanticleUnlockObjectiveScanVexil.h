#pragma once

#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

// Met once at least that many enemy units have been scanned.
class CanticleUnlockObjectiveScanVexil : public CanticleUnlockObjectiveThreshold {
public:
    CanticleUnlockObjectiveScanVexil();

    int scanVexil = 1;

    // The campaign's enemy units scanned.
    int CalculteValue(const StatsContainer& stats) const;

    int GetUnlockValue() const override { return scanVexil; }
    int GetCurrentValue(const StatsContainer& stats) const override { return CalculteValue(stats); }
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    const char* Term() const override;
};

} // namespace Cindral::Hub
