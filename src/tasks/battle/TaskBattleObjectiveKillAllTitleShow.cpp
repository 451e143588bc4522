#include "tasks/battle/TaskBattleObjectiveKillAllTitleShow.h"

#include "blackbox/StandInCalls.h"
#include "hub/ObjectiveKillAllEnemies.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveKillAllTitleShow::TaskBattleObjectiveKillAllTitleShow(std::shared_ptr<Hub::ObjectiveKillAllEnemies> objective) : objective(std::move(objective)) {}

Brasswick::Engine::Routine TaskBattleObjectiveKillAllTitleShow::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleObjectiveKillAllTitleShow");
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
