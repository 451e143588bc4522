/*
 * Plays a lost battle in a fixed order, ending the battle with false, pausing, queueing the defeat
 * action and running the leave task last.
 */
#include "tasks/battle/TaskBattleDefeat.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "framework/Utils/CustomWaitForSeconds.h"
#include "tasks/battle/ActionBattleDefeat.h"
#include "tasks/battle/TaskBattleEnd.h"
#include "tasks/battle/TaskBattleLeave.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleDefeat::Execute()
{
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield Task::Execute(std::make_shared<TaskBattleEnd>(false));
    // Drained again, so that the pause starts only when the timeline is empty.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForSeconds>(1.0f);
    AddAction(std::make_shared<Actions::ActionBattleDefeat>());
    co_yield Task::Execute(std::make_shared<TaskBattleLeave>());
}

} // namespace Cindral::Dungeon::Battle::Tasks
