#include "tasks/battle/TaskBattleDialogUnitStart.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleDialogUnitStart::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleDialogUnitStart");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
