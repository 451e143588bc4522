#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "tasks/battle/ITaskTriggerable.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Set up of the star-god's room at a fresh start only: every cognition archive of the room is
// emptied, switched off and set inactive, its bar shown then hidden, until the boss wakes.
// Rooms hold it as {"class": "TaskOrrivaxInitializeOnlyOnStart"}.
class TaskOrrivaxInitializeOnlyOnStart : public Blackbox::Tasks::Task,
                                         public Blackbox::Tasks::ITaskInstant,
                                         public virtual ITaskTriggerable {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
