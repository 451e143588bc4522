#pragma once

#include "platform/serialization/Serializable.h"

namespace Cindral::Hub {

class StatsContainer;

// A goal on the campaign statistics that unlocks a canticle; authored inside the canticle's
// definition, one kind per statistic.
class CanticleUnlockObjective : public Brasswick::Engine::Serializable {
public:
    // Whether those statistics meet the goal.
    virtual bool Unlocked(const StatsContainer& stats) const = 0;
};

} // namespace Cindral::Hub
