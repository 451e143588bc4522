/*
 * Queues the laser-off action for the barrier it holds, then makes the line walkable through the
 * barrier's data.
 */
#include "tasks/interactive/TaskINodeInteractiveBarrierDisable.h"

#include "actions/ActionNodeBarrierDisable.h"
#include "entities/NodeBarrierData.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveBarrierDisable::Execute()
{
    Entities::NodeBarrier* barrier = nodeInteractive;
    if (!barrier) co_return;
    AddAction(std::make_shared<Actions::ActionNodeBarrierDisable>(barrier));
    // A barrier without data still gets the action; only its cells are left alone.
    if (const auto data = barrier->GetNodeBarrierData()) data->SetWalkable(true);
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
