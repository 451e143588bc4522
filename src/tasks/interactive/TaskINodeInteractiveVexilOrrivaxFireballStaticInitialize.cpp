#include "tasks/interactive/TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize.h"

#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize::Execute()
{
    if (Blackbox::StandInCalls::Recording()) {
        Blackbox::StandInCalls::Note("TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize " +
                                     Config::NodeName::Of(nodeInteractive));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
