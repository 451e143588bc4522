/*
 * Queues the laser-off action for the barrier wall it holds, then makes the line walkable through
 * the wall's data.
 */
#include "tasks/interactive/TaskINodeInteractiveBarrierWallDisable.h"

#include "actions/ActionNodeBarrierWallDisable.h"
#include "entities/NodeBarrierWallData.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveBarrierWallDisable::Execute()
{
    Entities::NodeBarrierWall* wall = nodeInteractive;
    if (!wall) co_return;
    AddAction(std::make_shared<Actions::ActionNodeBarrierWallDisable>(wall));
    // A wall without data still gets the action; only its cells are left alone.
    if (const auto data = wall->GetNodeBarrierWallData()) data->SetWalkable(true);
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
