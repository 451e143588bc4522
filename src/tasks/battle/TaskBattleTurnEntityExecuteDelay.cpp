#include "tasks/battle/TaskBattleTurnEntityExecuteDelay.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityExecuteDelay::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleTurnEntityExecuteDelay");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
