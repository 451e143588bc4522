/*
 * Resets the buff directly within the run, queueing no action and no timeline step.
 */
#include "tasks/buffs/TaskBuffMultiTaskReset.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffMultiTaskReset::Execute()
{
    if (!Usable()) co_return;
    GetTypedBuff()->Reset();
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
