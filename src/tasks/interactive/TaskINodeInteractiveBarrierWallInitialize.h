#pragma once

#include "entities/NodeBarrierWall.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Lays a barrier wall out over its line (the fences half a cell beyond the line's ends, the laser between them, the wall and its collider sized to the line), then puts it in its starting state
// through its own enable or disable task.
class TaskINodeInteractiveBarrierWallInitialize : public TaskINodeInteractive<Entities::NodeBarrierWall> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
