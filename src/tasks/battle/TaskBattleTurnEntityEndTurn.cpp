/*
 * Wraps up a full turn once its entries have been played, then sends the loop into the next one.
 * The sub-tasks and the wait come first and the changes to the turn manager last, in one stretch
 * without a yield, so the manager checked just before is the one used throughout. The restart must
 * stay the final act, because it discards the stack this task runs on.
 */
#include "tasks/battle/TaskBattleTurnEntityEndTurn.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/ActionTurnEntityExecute.h"
#include "tasks/battle/ActionTurnEntityReset.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TaskBattleFullTurnEnd.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/TaskDungeonAwakeIncrease.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Falls back to 1 when there is no save state or the state holds no Starhold data; otherwise the
// amount comes from the settings, whatever its value.
int TaskBattleTurnEntityEndTurn::AwakeningPerTurn()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state && state->dataStarhold ? state->dataStarhold->Settings().AwakeningTurn() : 1;
}

Brasswick::Engine::Routine TaskBattleTurnEntityEndTurn::Execute()
{
    if (!TaskBattleTurnEntityNext::CanRun("TaskBattleTurnEntityEndTurn")) co_return;
    co_yield Task::Execute(std::make_shared<TaskBattleFullTurnEnd>());
    co_yield Task::Execute(std::make_shared<Exploration::Tasks::TaskDungeonAwakeIncrease>(AwakeningPerTurn()));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    // Asked again because the sub-tasks and the wait give other code time to take the manager or
    // the room away; the manager is dereferenced right below.
    if (!TaskBattleTurnEntityNext::CanRun("TaskBattleTurnEntityEndTurn")) co_return;
    TurnManager* turnManager = BattleManager::turnManager;
    // An entry not held by a shared pointer is the manager's own.
    std::shared_ptr<ITurnEntity> entry = turnEntity;
    if (!entry) entry = turnManager->GetTurnEntityEndTurn();
    // Comes before the resets: if this entry is also in the list, it ends up reset like the others
    // instead of staying executed.
    AddAction(std::make_shared<Actions::ActionTurnEntityExecute>(turnManager, entry));
    // A copy: the list is walked while each entry is reset.
    const TurnManager::TurnEntities entries = turnManager->GetTurnEntities();
    for (const auto& entry : entries) AddAction(std::make_shared<Actions::ActionTurnEntityReset>(turnManager, entry));
    TaskBattleTurnEntityNext::Restart();
    co_yield nullptr;
}

} // namespace Cindral::Dungeon::Battle::Tasks
