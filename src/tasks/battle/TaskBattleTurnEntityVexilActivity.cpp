/*
 * Paces the phase by mixing queued timeline steps with subtasks: the steps play on their own, and
 * the routine catches up with them at each wait for an empty timeline. The banner's show and first
 * pause are waited for; its second pause and hide are left queued while the routine moves on to
 * the pickups.
 */
#include "tasks/battle/TaskBattleTurnEntityVexilActivity.h"

#include "blackbox/StepWait.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "tasks/battle/TaskBattleCollectTacticalPoint.h"
#include "tasks/battle/TaskBattleFullTurnBegin.h"
#include "tasks/battle/TaskBattleRefillTacticalPoint.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TurnEntityVexilActivity.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "timelines/StepUITurnVexilHide.h"
#include "timelines/StepUITurnVexilShow.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityVexilActivity::Execute()
{
    co_yield Task::Execute(std::make_shared<TaskBattleFullTurnBegin>());

    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
    AppendStep(std::make_shared<Timelines::StepUITurnVexilShow>(""));
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(BANNER_SECONDS));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    // Adds to the pause already played, so the banner stays up for about 0.5 + 0.5 = 1 second.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(BANNER_SECONDS));
    AppendStep(std::make_shared<Timelines::StepUITurnVexilHide>());

    // No refill in the battle's first full turn: the pickups start full.
    if (turnEntity && turnEntity->nbExecuted != 0) {
        co_yield Task::Execute(std::make_shared<TaskBattleRefillTacticalPoint>(false));
    }
    co_yield Task::Execute(std::make_shared<TaskBattleCollectTacticalPoint>());
    // Covers the banner's hide as well as the collection's steps, so the entry does not end under
    // them.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    co_yield Task::Execute(std::make_shared<TaskBattleTurnEntityExecuteEnd>());
}

} // namespace Cindral::Dungeon::Battle::Tasks
