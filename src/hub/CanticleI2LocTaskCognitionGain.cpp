/*
 * Shows the task's cognitionPoints as text once the base template has matched the canticle's
 * effect task.
 */
#include "hub/CanticleI2LocTaskCognitionGain.h"

namespace Cindral::Hub {

std::string CanticleI2LocTaskCognitionGain::GetValue(const Dungeon::Buffs::Tasks::TaskCanticleExecuteCognitionGain& task) const
{
    return NumberText(task.cognitionPoints);
}

} // namespace Cindral::Hub
