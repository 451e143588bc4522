#include "tasks/battle/TaskBattleTurnEntityEndTurn.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityEndTurn::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleTurnEntityEndTurn");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
