#pragma once

#include "entities/NodeBarrierWall.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Switches a barrier wall's laser off (ActionNodeBarrierWallDisable: the state at once, its look on the
// timeline), then opens its line of cells where no living unit stands.
class TaskINodeInteractiveBarrierWallDisable : public TaskINodeInteractive<Entities::NodeBarrierWall> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
