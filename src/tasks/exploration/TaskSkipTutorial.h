#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Skips the tutorial from the pause window: marks it skipped, resets the deployment and returns
// to the hub with a failed mission. Here: it notes the call; the
// rules come with the exploration work.
class TaskSkipTutorial : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
