#include "tasks/battle/TaskBattleLaunchDeploy.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleLaunchDeploy::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleLaunchDeploy");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
