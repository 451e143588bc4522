#include "tasks/battle/TaskBattleTurnEntityNext.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityNext::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleTurnEntityNext");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
