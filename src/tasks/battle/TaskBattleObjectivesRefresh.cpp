#include "tasks/battle/TaskBattleObjectivesRefresh.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleObjectivesRefresh::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectivesRefresh");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
