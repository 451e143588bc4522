/*
 * Execute is a coroutine that finishes at once and queues nothing.
 */
#include "tasks/unitturn/TaskINodeControllableBeginTurn.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeControllableBeginTurn::Execute()
{
    co_return;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
