#include "tasks/exploration/TaskExploVictory.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploVictory::Execute()
{
    Blackbox::StandInCalls::Note("TaskExploVictory");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
