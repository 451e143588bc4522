#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Moves the second content pack's mission chain on: its next event not yet ended, or its
// battle once every event has ended. Here: it notes the call ("TaskDlcSchismarTriggerNextEvent")
// and triggers nothing.
class TaskDlcSchismarTriggerNextEvent : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
