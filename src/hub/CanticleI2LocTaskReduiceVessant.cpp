/*
 * The text shows the task's reduiceVessant, passed on without a change of sign.
 */
#include "hub/CanticleI2LocTaskReduiceVessant.h"

namespace Cindral::Hub {

std::string CanticleI2LocTaskReduiceVessant::GetValue(const Dungeon::Buffs::Tasks::TaskCanticleExecuteReduiceVessant& task) const
{
    return NumberText(task.reduiceVessant);
}

} // namespace Cindral::Hub
