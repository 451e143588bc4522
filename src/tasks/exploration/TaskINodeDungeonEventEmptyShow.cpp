/*
 * Completes at once without queueing anything or touching its node.
 */
#include "tasks/exploration/TaskINodeDungeonEventEmptyShow.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskINodeDungeonEventEmptyShow::Execute()
{
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
