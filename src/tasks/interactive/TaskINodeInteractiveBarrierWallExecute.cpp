/*
 * Takes a barrier wall through one execution of its turn cycle, by the same steps as the laser
 * barrier's task but with the wall's own data, action and switching tasks. The cycle is asked
 * first, the execution noted second, and the switch, if one is due, runs last.
 */
#include "tasks/interactive/TaskINodeInteractiveBarrierWallExecute.h"

#include "actions/ActionNodeBarrierWallExecute.h"
#include "entities/NodeBarrierWallData.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/interactive/BarrierCycle.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallEnable.h"

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Interactive::Tasks {

bool TaskINodeInteractiveBarrierWallExecute::CanExecute(Entities::INodeInteractive* /*object*/)
{
    // The answer does not depend on the object, so null gives true as well.
    return true;
}

Brasswick::Engine::Routine TaskINodeInteractiveBarrierWallExecute::Execute()
{
    Entities::NodeBarrierWall* wall = nodeInteractive;
    const auto data = wall ? wall->GetNodeBarrierWallData() : nullptr;
    // Without a wall or its data the execution is not even noted.
    if (!data) co_return;
    // With no turn manager the cycle is asked about turn 0.
    const Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    // Read before the execution is noted: the first one stores its turn.
    const std::optional<bool> on = BarrierCycle::Switch(turns ? turns->GetTurnNumber() : 0, data->nbTurnWhenLastEnable,
                                                        data->activatedAtFirst, data->GetFirstCategoryNbTurn(),
                                                        data->GetSecondCategoryNbTurn());
    AddAction(std::make_shared<Actions::ActionNodeBarrierWallExecute>(wall));
    // Test the optional itself here, not its value: empty ends the task, while false still has to
    // run the disable task.
    if (!on) co_return;
    std::shared_ptr<Blackbox::Tasks::Task> next;
    if (*on) {
        next = std::make_shared<TaskINodeInteractiveBarrierWallEnable>(wall);
    } else {
        next = std::make_shared<TaskINodeInteractiveBarrierWallDisable>(wall);
    }
    co_yield Task::Execute(std::move(next));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
