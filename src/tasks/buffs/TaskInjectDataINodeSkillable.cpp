/*
 * Finishes at once; the lone co_return makes Setup a coroutine.
 */
#include "tasks/buffs/TaskInjectDataINodeSkillable.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskInjectDataINodeSkillable::Setup()
{
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
