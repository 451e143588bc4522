#pragma once

#include "hub/Objective.h"
#include "tasks/exploration/TaskExploObjective.h"

namespace Cindral::Hub {
class ObjectiveCompleteSpecificsEvents;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Where the mission objective stands on the current map: IN_PROGRESS without a map and while an
// event node of one of the objective's events has not ended, else SUCCESS (so an objective whose
// events never spawned counts as complete). FAIL is never answered. Its own run does nothing.
class TaskExploCompleteSpecificsEventsCheckState : public TaskExploObjective<Hub::ObjectiveCompleteSpecificsEvents> {
public:
    using TaskExploObjective<Hub::ObjectiveCompleteSpecificsEvents>::TaskExploObjective;

    Objective::STATE GetState() const;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
