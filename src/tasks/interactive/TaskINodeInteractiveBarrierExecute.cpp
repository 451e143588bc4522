/*
 * Works out whether a laser barrier has to switch on this execution. BarrierCycle::Switch answers
 * from the current turn, the stored turn, the starting state and the two period lengths; the
 * execution is then noted, and the enable or disable task carries out the answer.
 */
#include "tasks/interactive/TaskINodeInteractiveBarrierExecute.h"

#include "actions/ActionNodeBarrierExecute.h"
#include "entities/NodeBarrierData.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/interactive/BarrierCycle.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierEnable.h"

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Interactive::Tasks {

bool TaskINodeInteractiveBarrierExecute::CanExecute(Entities::INodeInteractive* /*object*/)
{
    // The object is not looked at, so null gives true as well.
    return true;
}

Brasswick::Engine::Routine TaskINodeInteractiveBarrierExecute::Execute()
{
    Entities::NodeBarrier* barrier = nodeInteractive;
    const auto data = barrier ? barrier->GetNodeBarrierData() : nullptr;
    // Without a barrier or its data the execution is not even noted.
    if (!data) co_return;
    const Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    // Read before the execution is noted: the first one stores its turn.
    const std::optional<bool> on = BarrierCycle::Switch(turns ? turns->GetTurnNumber() : 0, data->nbTurnWhenLastEnable,
                                                        data->activatedAtFirst, data->GetFirstCategoryNbTurn(),
                                                        data->GetSecondCategoryNbTurn());
    AddAction(std::make_shared<Actions::ActionNodeBarrierExecute>(barrier));
    // An empty result means no switch, which differs from false: false goes on to run the disable
    // task.
    if (!on) co_return;
    std::shared_ptr<Blackbox::Tasks::Task> next;
    if (*on) {
        next = std::make_shared<TaskINodeInteractiveBarrierEnable>(barrier);
    } else {
        next = std::make_shared<TaskINodeInteractiveBarrierDisable>(barrier);
    }
    co_yield Task::Execute(std::move(next));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
