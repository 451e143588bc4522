/*
 * Notes the task's name and its entity's name when call recording is on, then ends without
 * yielding anything.
 */
#include "tasks/buffs/TaskINodeBuffableEndFullTurn.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeBuffable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeBuffableEndFullTurn::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskINodeBuffableEndFullTurn " + Config::NodeName::Of(item));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
