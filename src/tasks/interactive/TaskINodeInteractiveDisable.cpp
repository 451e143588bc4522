#include "tasks/interactive/TaskINodeInteractiveDisable.h"

#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "entities/INodeInteractive.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveDisable::Execute()
{
    if (!item) co_return;
    Blackbox::StandInCalls::Note("TaskINodeInteractiveDisable " + Config::NodeName::Of(dynamic_cast<Entities::INode*>(item)));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
