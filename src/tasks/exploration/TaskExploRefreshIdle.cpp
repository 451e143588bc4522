#include "tasks/exploration/TaskExploRefreshIdle.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploRefreshIdle::Execute()
{
    Blackbox::StandInCalls::Note("TaskExploRefreshIdle");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
