#pragma once

#include "entities/NodeBarrier.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// One step of a laser barrier's cycle of full turns (BarrierCycle): it notes its first execution (the
// turn, and that it now switches by itself), then switches when the cycle has moved into the
// other period since the turn before. The first execution re-applies the starting state, or
// switches at once when the first period is empty.
class TaskINodeInteractiveBarrierExecute : public TaskINodeInteractive<Entities::NodeBarrier> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    // It can always execute.
    static bool CanExecute(Entities::INodeInteractive* object);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
