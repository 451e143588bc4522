#pragma once

#include "blackbox/Task.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Walks the squad to a room of the map (at the start, straight into it). Here: it notes the
// call ("TaskMapGoToRoom <x> <y> start|move") and puts the player's side in that room; the walk
// and the room's display come with the map movement work.
class TaskMapGoToRoom : public Blackbox::Tasks::Task {
public:
    TaskMapGoToRoom(Map* map, glm::vec2 gridPosition, bool isStart) : map(map), gridPosition(gridPosition), isStart(isStart) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Map* map;
    glm::vec2 gridPosition;
    bool isStart;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
