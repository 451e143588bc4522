#include "tasks/interactive/TaskINodeInteractiveRaggantSpawnExecute.h"

#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveRaggantSpawnExecute::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskINodeInteractiveRaggantSpawnExecute " + Config::NodeName::Of(nodeInteractive));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
