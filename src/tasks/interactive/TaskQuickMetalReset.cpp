#include "tasks/interactive/TaskQuickMetalReset.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskQuickMetalReset::Execute()
{
    Blackbox::StandInCalls::Note("TaskQuickMetalReset");
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
