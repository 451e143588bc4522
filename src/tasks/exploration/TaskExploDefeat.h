#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The mission lost: the failure panel, the fail dialog, then the hub or the campaign's defeat
// ending. Here: it notes "TaskExploDefeat"; the rules come with the mission end work.
class TaskExploDefeat : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
