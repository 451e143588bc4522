#include "tasks/interactive/TaskINodeInteractiveBarrierExecute.h"

#include "actions/ActionNodeBarrierExecute.h"
#include "entities/NodeBarrierData.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/interactive/BarrierCycle.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierEnable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

bool TaskINodeInteractiveBarrierExecute::CanExecute(Entities::INodeInteractive* /*object*/)
{
    return true;
}

Brasswick::Engine::Routine TaskINodeInteractiveBarrierExecute::Execute()
{
    Entities::NodeBarrier* barrier = nodeInteractive;
    const auto data = barrier ? barrier->GetNodeBarrierData() : nullptr;
    if (!data) co_return;
    const Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    const int turn = turns ? turns->GetTurnNumber() : 0;
    const int first = data->GetFirstCategoryNbTurn();
    const int second = data->GetSecondCategoryNbTurn();
    const int since = BarrierCycle::SinceLastEnable(turn, data->nbTurnWhenLastEnable);
    bool old = BarrierCycle::IsFirstCategory(since - 1, first, second);
    bool current = BarrierCycle::IsFirstCategory(since, first, second);
    if (!data->nbTurnWhenLastEnable) {
        current = BarrierCycle::IsFirstCategory(1, first, second);
        old = !current;
    }
    AddAction(std::make_shared<Actions::ActionNodeBarrierExecute>(barrier));
    if (old == current) co_return;
    std::shared_ptr<Blackbox::Tasks::Task> next;
    if (current == data->activatedAtFirst) {
        next = std::make_shared<TaskINodeInteractiveBarrierEnable>(barrier);
    } else {
        next = std::make_shared<TaskINodeInteractiveBarrierDisable>(barrier);
    }
    co_yield Task::Execute(std::move(next));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
