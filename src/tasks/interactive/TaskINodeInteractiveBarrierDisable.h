#pragma once

#include "entities/NodeBarrier.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Switches a laser barrier's laser off (ActionNodeBarrierDisable: the state at once, its look on the
// timeline), then opens its line of cells where no living unit stands.
class TaskINodeInteractiveBarrierDisable : public TaskINodeInteractive<Entities::NodeBarrier> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
