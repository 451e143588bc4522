#pragma once

#include "blackbox/Task.h"
#include "tasks/battle/ITaskTriggerable.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The star-god's wake: its lifts brought in line (the intro lift falls once the boss is woken),
// the room's cognition archives back on and refilled, then the current full turn closed: every
// entry of the turn order not yet played this full turn runs its end task once and is marked
// played (entries that played already are left alone, so nothing ticks twice). The turn loop
// then restarts, once, at the end: an end task asking for a restart meanwhile (a timed buff
// running out) does not cut the sequence short. With every other entry played, the next one is
// the end of the full turn. Rooms and objectives hold it as
// {"class": "TaskOrrivaxInitializeBattle"}.
class TaskOrrivaxInitializeBattle : public Blackbox::Tasks::Task, public virtual ITaskTriggerable {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
