#pragma once

#include "entities/NodeBarrier.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Lays a laser barrier out over its line (the fences one cell beyond the line's ends and the laser between them; its collider is left where content put it), then puts it in its starting state
// through its own enable or disable task.
class TaskINodeInteractiveBarrierInitialize : public TaskINodeInteractive<Entities::NodeBarrier> {
public:
    using TaskINodeInteractive::TaskINodeInteractive;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
