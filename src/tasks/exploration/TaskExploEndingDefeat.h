#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The campaign's defeat ending after its final mission is lost. Here: it notes
// "TaskExploEndingDefeat"; the rules come with the mission end work.
class TaskExploEndingDefeat : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
