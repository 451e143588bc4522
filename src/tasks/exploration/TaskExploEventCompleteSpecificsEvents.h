#pragma once

#include "tasks/exploration/TaskExploEventObjective.h"

namespace Cindral::Hub {
class ObjectiveCompleteSpecificsEvents;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Places the events the mission objective lists on a freshly generated map, each recorded with
// the objective; one that finds no room sets `fail` and the generation starts over.
class TaskExploEventCompleteSpecificsEvents : public TaskExploEventObjective<Hub::ObjectiveCompleteSpecificsEvents> {
public:
    explicit TaskExploEventCompleteSpecificsEvents(std::shared_ptr<Hub::ObjectiveCompleteSpecificsEvents> objective);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
