/*
 * Setup ends at once and queues nothing for the spawn point.
 */
#include "tasks/buffs/TaskLoadDataNodeRaggantSpawn.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeRaggantSpawn::Setup()
{
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
