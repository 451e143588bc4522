/*
 * Finishes at once; the lone co_return is what makes Setup a coroutine.
 */
#include "tasks/buffs/TaskInjectDataINodeControllable.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskInjectDataINodeControllable::Setup()
{
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
