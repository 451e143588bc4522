#include "tasks/exploration/TaskExploGenerateDungeon.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploGenerateDungeon::Execute()
{
    Blackbox::StandInCalls::Note("TaskExploGenerateDungeon");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
