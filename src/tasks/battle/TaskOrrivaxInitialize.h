#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "tasks/battle/ITaskTriggerable.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Set up of the star-god's room at every start of its battle, fresh or restored: the camera's
// global post-processing loses its motion blur (the lifts' long falls smear otherwise). Rooms
// hold it as {"class": "TaskOrrivaxInitialize"}.
class TaskOrrivaxInitialize : public Blackbox::Tasks::Task,
                              public Blackbox::Tasks::ITaskInstant,
                              public virtual ITaskTriggerable {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
