#include "tasks/exploration/TaskSkipTutorial.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskSkipTutorial::Execute()
{
    Blackbox::StandInCalls::Note("TaskSkipTutorial");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
