/*
 * Decides a goal by comparing two virtual getters: at a threshold of 3, a value of 3 meets a
 * non-strict goal, while a strict one needs 4.
 */
#include "hub/CanticleUnlockObjectiveThreshold.h"

namespace Cindral::Hub {

bool CanticleUnlockObjectiveThreshold::Unlocked(const StatsContainer& stats) const
{
    const int current = GetCurrentValue(stats);
    return strict ? current > GetUnlockValue() : current >= GetUnlockValue();
}

std::string CanticleUnlockObjectiveThreshold::GetUnlockRequirement() const
{
    const char* term = Term();
    return term ? Requirement(term, GetUnlockValue()) : std::string();
}

} // namespace Cindral::Hub
