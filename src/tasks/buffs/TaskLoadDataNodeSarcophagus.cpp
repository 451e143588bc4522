/*
 * Setup ends at once and queues nothing for the sarcophagus.
 */
#include "tasks/buffs/TaskLoadDataNodeSarcophagus.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeSarcophagus::Setup()
{
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
