#include "tasks/interactive/TaskINodeInteractiveThroneInitialize.h"

#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveThroneInitialize::Execute()
{
    if (!nodeInteractive) co_return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskINodeInteractiveThroneInitialize " + Config::NodeName::Of(nodeInteractive));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
