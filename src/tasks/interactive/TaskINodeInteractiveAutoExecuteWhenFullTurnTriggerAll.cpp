/*
 * Queues a turn-count action for the active objects that can execute, then lets the inherited run
 * execute those chosen by turn number or by count. The counting has to come first, because the
 * period test reads the count.
 */
#include "tasks/interactive/TaskINodeInteractiveAutoExecuteWhenFullTurnTriggerAll.h"

#include "actions/ActionINodeInteractiveIncreaseFullTurn.h"
#include "entities/INodeInteractive.h"
#include "helpers/SearchINodeInteractiveFactory.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"

#include <algorithm>
#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

bool IsListedTurn(const Entities::INodeInteractive& object)
{
    const Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    if (!turns) return false;
    // With turns 3 and 6 listed, turn 6 matches and turn 7 does not; an empty list matches
    // nothing.
    const std::vector<int> listed = object.GetAutoExecuteAtTurns();
    return std::find(listed.begin(), listed.end(), turns->GetTurnNumber()) != listed.end();
}

bool IsPeriodTurn(const Entities::INodeInteractive& object)
{
    const int period = object.GetAutoExecuteEveryXTurn();
    // The period is checked before the modulo, so there is no division by 0. With period 3, counts
    // 3 and 6 match and 4 does not; a count of 0 would match as well.
    return period >= 1 && object.GetNbFullTurnSinceAwake() % period == 0;
}

} // namespace

Brasswick::Engine::Routine TaskINodeInteractiveAutoExecuteWhenFullTurnTriggerAll::Execute()
{
    for (Entities::INodeInteractive* object : Config::SearchINodeInteractiveFactory::GetAllActiveCanExecute()) {
        AddAction(std::make_shared<Actions::ActionINodeInteractiveIncreaseFullTurn>(object));
    }
    co_yield TaskINodeInteractiveExecuteTriggerAll::Execute();
}

std::vector<Entities::INodeInteractive*> TaskINodeInteractiveAutoExecuteWhenFullTurnTriggerAll::GetNodeInteractives()
{
    std::vector<Entities::INodeInteractive*> chosen;
    for (Entities::INodeInteractive* object : Config::SearchINodeInteractiveFactory::GetAllActiveCanExecute()) {
        // An object the search returns twice is taken once, at its first place.
        if (std::find(chosen.begin(), chosen.end(), object) != chosen.end()) continue;
        if (IsListedTurn(*object) || IsPeriodTurn(*object)) chosen.push_back(object);
    }
    return chosen;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
