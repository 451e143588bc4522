#include "tasks/battle/TaskBattleObjectiveKillVelkhorTitleShow.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveKillVelkhor.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveKillVelkhorTitleShow::TaskBattleObjectiveKillVelkhorTitleShow(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveKillVelkhorTitleShow::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectiveKillVelkhorTitleShow");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
