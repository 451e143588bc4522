#pragma once

#include "blackbox/TaskItem.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Puts the player's side in the start room and centres the camera on it; the first time in a
// mission it also plays the mission's map lines and title on the first interactive lane and
// marks the introduction seen.
class TaskMapGoToStartRoom : public Blackbox::Tasks::TaskItem<Map*> {
public:
    TaskMapGoToStartRoom(Map* map, glm::vec2 roomPosition) : TaskItem(map), roomPosition(roomPosition) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    glm::vec2 roomPosition;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
