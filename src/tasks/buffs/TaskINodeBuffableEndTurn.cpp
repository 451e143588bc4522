#include "tasks/buffs/TaskINodeBuffableEndTurn.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeBuffable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeBuffableEndTurn::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskINodeBuffableEndTurn " + Config::NodeName::Of(item));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
