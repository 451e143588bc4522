/*
 * Both overloads end at once: they add no action, yield no task and ignore their component.
 */
#include "tasks/buffs/TaskNodeBattleTurnEnd.h"

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskNodeBattleTurnEnd::Execute(Entities::INodeControllable*)
{
    co_return;
}

Brasswick::Engine::Routine TaskNodeBattleTurnEnd::Execute(Entities::INodeHacker*)
{
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
