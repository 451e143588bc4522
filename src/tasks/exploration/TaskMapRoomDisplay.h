#pragma once

#include "blackbox/TaskItem.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Shows the visited rooms in the order visited; the current one gets its doors on and its roads
// lit, and every room holding a fight holds the display for 1 s. Then the event markers are
// refreshed.
class TaskMapRoomDisplay : public Blackbox::Tasks::TaskItem<Map*> {
public:
    TaskMapRoomDisplay(Map* map, glm::vec2 roomPositionCurrent) : TaskItem(map), roomPositionCurrent(roomPositionCurrent) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    glm::vec2 roomPositionCurrent;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
