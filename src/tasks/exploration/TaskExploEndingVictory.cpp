#include "tasks/exploration/TaskExploEndingVictory.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploEndingVictory::Execute()
{
    Blackbox::StandInCalls::Note("TaskExploEndingVictory");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
