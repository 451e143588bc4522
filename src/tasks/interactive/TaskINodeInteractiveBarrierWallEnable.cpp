/*
 * Queues the laser-on action for the barrier wall it holds, then closes the line to walking
 * through the wall's data.
 */
#include "tasks/interactive/TaskINodeInteractiveBarrierWallEnable.h"

#include "actions/ActionNodeBarrierWallEnable.h"
#include "entities/NodeBarrierWallData.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveBarrierWallEnable::Execute()
{
    Entities::NodeBarrierWall* wall = nodeInteractive;
    if (!wall) co_return;
    AddAction(std::make_shared<Actions::ActionNodeBarrierWallEnable>(wall));
    // Without data the action stands alone and no cell is closed.
    if (const auto data = wall->GetNodeBarrierWallData()) data->SetWalkable(false);
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
