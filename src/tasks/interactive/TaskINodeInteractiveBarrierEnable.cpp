/*
 * Queues the laser-on action for the barrier it holds, then closes the line to walking through the
 * barrier's data.
 */
#include "tasks/interactive/TaskINodeInteractiveBarrierEnable.h"

#include "actions/ActionNodeBarrierEnable.h"
#include "entities/NodeBarrierData.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveBarrierEnable::Execute()
{
    Entities::NodeBarrier* barrier = nodeInteractive;
    if (!barrier) co_return;
    AddAction(std::make_shared<Actions::ActionNodeBarrierEnable>(barrier));
    // Without data the action stands alone and no cell is closed.
    if (const auto data = barrier->GetNodeBarrierData()) data->SetWalkable(false);
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
