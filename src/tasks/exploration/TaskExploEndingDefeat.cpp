#include "tasks/exploration/TaskExploEndingDefeat.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploEndingDefeat::Execute()
{
    Blackbox::StandInCalls::Note("TaskExploEndingDefeat");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
