#include "tasks/battle/TaskBattleLeave.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleLeave::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleLeave");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
