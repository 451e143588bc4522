#include "tasks/battle/TaskBattleObjectiveScanDestroyOthrinTitleShow.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveScanDestroyOthrin.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveScanDestroyOthrinTitleShow::TaskBattleObjectiveScanDestroyOthrinTitleShow(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveScanDestroyOthrinTitleShow::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectiveScanDestroyOthrinTitleShow");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
