#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Refreshes the mission's objectives. Here: it notes the call; the objectives come with the
// mission objectives work.
class TaskDungeonObjectivesRefresh : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskDungeonObjectivesRefresh(std::shared_ptr<Hub::Mission> mission);
    ~TaskDungeonObjectivesRefresh() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Hub::Mission> mission;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
