#pragma once

#include "tasks/exploration/TaskExploEventObjective.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class ObjectiveDungeon;
}

namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Places a mission's own events (those of no objective) on a freshly generated map, by the
// same rules as an objective's events; `fail` tells whether one found no room.
class TaskExploEventCustomEvents : public TaskExploEventObjective<Hub::ObjectiveDungeon> {
public:
    explicit TaskExploEventCustomEvents(std::vector<std::shared_ptr<DungeonEvent>> events);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::vector<std::shared_ptr<DungeonEvent>> events;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
