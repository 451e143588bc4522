#include "tasks/battle/TaskBattleFullTurnEnd.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleFullTurnEnd::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleFullTurnEnd");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
