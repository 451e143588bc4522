#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Refreshes the event nodes of the map. Here: it notes the call ("TaskMapEventRefresh" and
// " (no map)" without one); the refresh comes with the exploration flow work.
class TaskMapEventRefresh : public Blackbox::Tasks::Task {
public:
    explicit TaskMapEventRefresh(Map* map) : map(map) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Map* map;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
