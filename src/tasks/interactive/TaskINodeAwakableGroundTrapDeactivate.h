#pragma once

#include "entities/AreaTriggerGroundTrap.h"
#include "tasks/interactive/TaskINodeAwakable.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// Queues the switching off of the trap's idle particles on the task's own lane, after the
// wrapper has changed its awake state.
class TaskINodeAwakableGroundTrapDeactivate : public TaskINodeAwakable<Entities::AreaTriggerGroundTrap> {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
