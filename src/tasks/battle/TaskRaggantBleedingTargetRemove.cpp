#include "tasks/battle/TaskRaggantBleedingTargetRemove.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskRaggantBleedingTargetRemove::Execute()
{
    Blackbox::StandInCalls::Note("TaskRaggantBleedingTargetRemove");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
