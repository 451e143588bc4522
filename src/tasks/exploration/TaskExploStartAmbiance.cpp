#include "tasks/exploration/TaskExploStartAmbiance.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploStartAmbiance::Execute()
{
    Blackbox::StandInCalls::Note("TaskExploStartAmbiance");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
