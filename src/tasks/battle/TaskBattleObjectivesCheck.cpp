#include "tasks/battle/TaskBattleObjectivesCheck.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleObjectivesCheck::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectivesCheck");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
