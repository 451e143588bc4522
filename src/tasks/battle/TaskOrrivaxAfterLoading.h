#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "tasks/battle/ITaskTriggerable.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivax;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Restores the star-god's room after a saved battle is loaded: a woken boss has its lifts put
// back at its saved step at once, and the ground outside the map closed. A room without the
// boss logs a warning. Rooms hold it as {"class": "TaskOrrivaxAfterLoading"}.
class TaskOrrivaxAfterLoading : public Blackbox::Tasks::Task,
                                public Blackbox::Tasks::ITaskInstant,
                                public virtual ITaskTriggerable {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The boss the last run found; none before a run or without a boss.
    Entities::NodeVexilOrrivax* nodeOrrivax = nullptr;
};

} // namespace Cindral::Dungeon::Battle::Tasks
