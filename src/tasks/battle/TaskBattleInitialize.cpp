#include "tasks/battle/TaskBattleInitialize.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleInitialize::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleInitialize");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
