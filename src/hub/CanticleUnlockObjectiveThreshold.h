#pragma once

#include "hub/CanticleUnlockObjective.h"

namespace Cindral::Hub {

// A goal met once its statistic reaches the threshold (or, for a strict goal, passes it), whose
// sentence is its term with the threshold as {0}. Kinds give the statistic, the threshold and
// the term; a goal without a term has no sentence.
class CanticleUnlockObjectiveThreshold : public CanticleUnlockObjective {
public:
    bool Unlocked(const StatsContainer& stats) const override;
    std::string GetUnlockRequirement() const override;

protected:
    explicit CanticleUnlockObjectiveThreshold(bool strict) : strict(strict) {}
    // The localisation term of the sentence, or null for none.
    virtual const char* Term() const = 0;

private:
    bool strict;
};

} // namespace Cindral::Hub
