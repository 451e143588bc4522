#include "tasks/battle/TaskBattleObjectiveDestroyOthrinTitleShow.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveDestroyOthrin.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveDestroyOthrinTitleShow::TaskBattleObjectiveDestroyOthrinTitleShow(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveDestroyOthrinTitleShow::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectiveDestroyOthrinTitleShow");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
