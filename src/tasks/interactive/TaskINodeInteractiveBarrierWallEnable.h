#pragma once

#include "entities/NodeBarrierWall.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Switches a barrier wall's laser on (ActionNodeBarrierWallEnable: the state at once, its look on the
// timeline), then closes its line of cells.
class TaskINodeInteractiveBarrierWallEnable : public TaskINodeInteractive<Entities::NodeBarrierWall> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
