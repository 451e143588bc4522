#include "tasks/battle/TaskBattleFullTurnBegin.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleFullTurnBegin::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleFullTurnBegin");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
