#include "tasks/battle/TaskBattleTurnEntityExecuteCurrent.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityExecuteCurrent::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleTurnEntityExecuteCurrent");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
