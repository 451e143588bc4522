#include "tasks/battle/TaskBattleLaunch.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleLaunch::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleLaunch");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
