#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Moves the second content pack's mission chain on, once the timeline is empty: the first event
// of the chain (the player side's list) not yet ended is triggered. When every event has ended,
// the chain's battle comes next; that start is not built yet, so it is a warning and the chain
// stops there.
class TaskDlcSchismarTriggerNextEvent : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
