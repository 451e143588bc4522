/*
 * Queues one step that redraws the battle objectives panel, and ends without waiting for it to
 * play.
 */
#include "tasks/battle/TaskBattleObjectivesRefresh.h"

#include "timelines/StepUIObjectivesRefreshBattle.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleObjectivesRefresh::Execute()
{
    AppendStep(std::make_shared<Timelines::StepUIObjectivesRefreshBattle>());
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
