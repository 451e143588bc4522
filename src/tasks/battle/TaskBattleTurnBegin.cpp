#include "tasks/battle/TaskBattleTurnBegin.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnBegin::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleTurnBegin");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
