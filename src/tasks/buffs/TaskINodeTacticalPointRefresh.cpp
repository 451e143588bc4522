#include "tasks/buffs/TaskINodeTacticalPointRefresh.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeTacticalPointRefresh::Execute()
{
    Blackbox::StandInCalls::Note("TaskINodeTacticalPointRefresh " + Config::NodeName::Of(collectable));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
