#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityExecuteEnd::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleTurnEntityExecuteEnd");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
