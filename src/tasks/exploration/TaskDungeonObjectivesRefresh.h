#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Refreshes the mission objectives panel: one line refresh per objective of the running
// mission, in order; nothing without a mission.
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
