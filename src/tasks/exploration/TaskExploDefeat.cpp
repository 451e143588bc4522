#include "tasks/exploration/TaskExploDefeat.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploDefeat::Execute()
{
    Blackbox::StandInCalls::Note("TaskExploDefeat");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
