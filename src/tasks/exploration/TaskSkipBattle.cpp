#include "tasks/exploration/TaskSkipBattle.h"

#include "tasks/battle/TaskBattleVictory.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskSkipBattle::Execute()
{
    co_yield Execute(std::make_shared<Battle::Tasks::TaskBattleVictory>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
