#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Moves the second content pack's mission chain on, once the timeline is empty: the first event
// of the chain (the player side's list, in the objective's order) not yet ended is triggered.
// When every event has ended, or the chain is empty, the chain's battle starts.
class TaskDlcSchismarTriggerNextEvent : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
