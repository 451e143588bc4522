#include "tasks/interactive/TaskNodeVexilSorvethOverwatchRefresh.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodeVexilSorveth.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskNodeVexilSorvethOverwatchRefresh::Execute()
{
    if (!item) co_return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskNodeVexilSorvethOverwatchRefresh " + Config::NodeName::Of(item));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
