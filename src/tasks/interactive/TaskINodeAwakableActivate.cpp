#include "tasks/interactive/TaskINodeAwakableActivate.h"

#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "entities/INodeAwakable.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeAwakableActivate::Execute()
{
    if (!item) co_return;
    Blackbox::StandInCalls::Note("TaskINodeAwakableActivate " + Config::NodeName::Of(dynamic_cast<Entities::INode*>(item)));
    item->SetAwake(true);
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
