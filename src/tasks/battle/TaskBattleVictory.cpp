#include "tasks/battle/TaskBattleVictory.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleVictory::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleVictory");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
