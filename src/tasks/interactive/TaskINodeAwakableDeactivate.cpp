#include "tasks/interactive/TaskINodeAwakableDeactivate.h"

#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "entities/INodeAwakable.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeAwakableDeactivate::Execute()
{
    if (!item) co_return;
    Blackbox::StandInCalls::Note("TaskINodeAwakableDeactivate " + Config::NodeName::Of(dynamic_cast<Entities::INode*>(item)));
    item->SetAwake(false);
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
