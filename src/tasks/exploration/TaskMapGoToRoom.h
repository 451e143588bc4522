#pragma once

#include "blackbox/TaskItem.h"

#include <glm/vec2.hpp>

#include <string>
#include <utility>

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Moves the squad to a room of the map: the map hidden around the target, then the squad placed
// in the start room (at the start) or walked along the road from its current room, then the
// visited rooms and the current room's roads shown. A move to a room that no road joins to the
// current room is refused before anything changes, with one error naming `requestedBy` (the event
// asking for it) when given.
class TaskMapGoToRoom : public Blackbox::Tasks::TaskItem<Map*> {
public:
    TaskMapGoToRoom(Map* map, glm::vec2 roomPosition, bool isStart, std::string requestedBy = {})
        : TaskItem(map), isStart(isStart), roomPosition(roomPosition), requestedBy(std::move(requestedBy))
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool isStart;
    glm::vec2 roomPosition;
    std::string requestedBy;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
