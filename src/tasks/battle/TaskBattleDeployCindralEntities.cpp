#include "tasks/battle/TaskBattleDeployCindralEntities.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleDeployCindralEntities::Execute()
{
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
