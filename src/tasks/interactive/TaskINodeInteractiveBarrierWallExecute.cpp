#include "tasks/interactive/TaskINodeInteractiveBarrierWallExecute.h"

#include "actions/ActionNodeBarrierWallExecute.h"
#include "entities/NodeBarrierWallData.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/interactive/BarrierCycle.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallEnable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

bool TaskINodeInteractiveBarrierWallExecute::CanExecute(Entities::INodeInteractive* /*object*/)
{
    return true;
}

Brasswick::Engine::Routine TaskINodeInteractiveBarrierWallExecute::Execute()
{
    Entities::NodeBarrierWall* wall = nodeInteractive;
    const auto data = wall ? wall->GetNodeBarrierWallData() : nullptr;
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
    AddAction(std::make_shared<Actions::ActionNodeBarrierWallExecute>(wall));
    if (old == current) co_return;
    std::shared_ptr<Blackbox::Tasks::Task> next;
    if (current == data->activatedAtFirst) {
        next = std::make_shared<TaskINodeInteractiveBarrierWallEnable>(wall);
    } else {
        next = std::make_shared<TaskINodeInteractiveBarrierWallDisable>(wall);
    }
    co_yield Task::Execute(std::move(next));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
