#include "tasks/exploration/TaskSkipBattle.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskSkipBattle::Execute()
{
    Blackbox::StandInCalls::Note("TaskSkipBattle");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
