#pragma once

#include "hub/Objective.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}

namespace Cindral::Hub {

// An objective of the exploration map, as opposed to one of a battle room: it is started from
// the moment the map exists.
class ObjectiveDungeon : public Dungeon::Exploration::Objective {
public:
    bool IsStarted() override { return true; }
    // The exploration task that sets the objective up on a new map.
    virtual std::shared_ptr<Dungeon::Blackbox::Tasks::Task> GetTaskEvent() = 0;
};

} // namespace Cindral::Hub
