/*
 * Hands the heal task's healPoints to NumberText for the effect text.
 */
#include "hub/CanticleI2LocTaskHeal.h"

namespace Cindral::Hub {

std::string CanticleI2LocTaskHeal::GetValue(const Dungeon::Buffs::Tasks::TaskCanticleExecuteHeal& task) const
{
    return NumberText(task.healPoints);
}

} // namespace Cindral::Hub
