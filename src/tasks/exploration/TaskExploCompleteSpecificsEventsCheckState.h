#pragma once

#include "hub/Objective.h"
#include "tasks/exploration/TaskExploObjective.h"

namespace Cindral::Hub {
class ObjectiveCompleteSpecificsEvents;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Where the mission objective stands on the current map: SUCCESS when the map exists and every
// event node of one of the objective's events has ended; IN_PROGRESS while one has not, and
// without a map. The mission start work gives it the rest of its rules.
class TaskExploCompleteSpecificsEventsCheckState : public TaskExploObjective<Hub::ObjectiveCompleteSpecificsEvents> {
public:
    using TaskExploObjective<Hub::ObjectiveCompleteSpecificsEvents>::TaskExploObjective;

    Objective::STATE GetState() const;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
