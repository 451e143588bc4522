#pragma once

#include "tasks/exploration/TaskExploEventObjective.h"

namespace Cindral::Hub {
class ObjectiveCompleteSpecificsEvents;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Places the mission objective's events on a freshly generated map (a failure tells the
// generation to start over). Here: it notes its run ("TaskExploEventCompleteSpecificsEvents")
// and places the events; the mission start work gives it the rest of its rules.
class TaskExploEventCompleteSpecificsEvents : public TaskExploEventObjective<Hub::ObjectiveCompleteSpecificsEvents> {
public:
    explicit TaskExploEventCompleteSpecificsEvents(std::shared_ptr<Hub::ObjectiveCompleteSpecificsEvents> objective);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
