#include "tasks/battle/TaskBattleTurnEnd.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEnd::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleTurnEnd");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
