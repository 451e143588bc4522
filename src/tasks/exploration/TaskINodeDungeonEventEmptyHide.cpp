/*
 * Completes at once without queueing anything or touching its node.
 */
#include "tasks/exploration/TaskINodeDungeonEventEmptyHide.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskINodeDungeonEventEmptyHide::Execute()
{
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
