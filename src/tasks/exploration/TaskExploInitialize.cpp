#include "tasks/exploration/TaskExploInitialize.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploInitialize::Execute()
{
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
