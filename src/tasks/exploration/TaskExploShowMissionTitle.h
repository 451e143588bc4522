#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Queues the mission's title banner, its translated name with its number in the campaign (the
// missions done so far plus one), on the task's own step layer; it does not wait for it.
class TaskExploShowMissionTitle : public Blackbox::Tasks::Task {
public:
    TaskExploShowMissionTitle() = default;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
