#pragma once

#include "blackbox/TaskItem.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Hides every room but the target, shows the visited ones again with their event markers hidden,
// and dims every road, drawn as walked when both its rooms were visited.
class TaskMapRoomHide : public Blackbox::Tasks::TaskItem<Map*> {
public:
    TaskMapRoomHide(Map* map, glm::vec2 roomPosition) : TaskItem(map), roomPosition(roomPosition) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    glm::vec2 roomPosition;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
