#include "tasks/exploration/TaskMapEventRefresh.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskMapEventRefresh::Execute()
{
    Blackbox::StandInCalls::Note(map ? "TaskMapEventRefresh" : "TaskMapEventRefresh (no map)");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
