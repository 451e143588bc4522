#include "tasks/interactive/TaskINodeInteractiveVexilOrrivaxFireballStaticExecute.h"

#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

bool TaskINodeInteractiveVexilOrrivaxFireballStaticExecute::CanExecute(Entities::INodeInteractive* /*fireball*/)
{
    return true;
}

Brasswick::Engine::Routine TaskINodeInteractiveVexilOrrivaxFireballStaticExecute::Execute()
{
    if (Blackbox::StandInCalls::Recording()) {
        Blackbox::StandInCalls::Note("TaskINodeInteractiveVexilOrrivaxFireballStaticExecute " +
                                     Config::NodeName::Of(nodeInteractive));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
