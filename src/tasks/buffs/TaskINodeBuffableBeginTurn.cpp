#include "tasks/buffs/TaskINodeBuffableBeginTurn.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeBuffable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeBuffableBeginTurn::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskINodeBuffableBeginTurn " + Config::NodeName::Of(item));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
