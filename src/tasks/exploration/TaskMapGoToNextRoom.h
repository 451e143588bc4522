#pragma once

#include "blackbox/TaskItem.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Cindral::Dungeon::Exploration {
class Map;
class RoomConnection;
class RoomTile;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Walks the squad's pointers from the side's current room along the road to the target: each
// on its own character lane, nearest to the road first and 0.2 s after the one before, to its
// own cell of the target room. Then a rest, the awakening raise for a room not visited before,
// and the side's current room changed. Rooms cannot be chosen while the pointers walk. Without a
// road joining the two rooms the move is refused (one error) and nothing walks.
class TaskMapGoToNextRoom : public Blackbox::Tasks::TaskItem<Map*> {
public:
    TaskMapGoToNextRoom(Map* map, glm::vec2 roomPosition) : TaskItem(map), roomPosition(roomPosition) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The first road of the map, in map order, joining the rooms at those grid positions either
    // way; none without a map or when no road joins them.
    static RoomConnection* FindConnection(const Map* map, glm::vec2 from, glm::vec2 to);

    RoomTile* GetStartRoom() const { return startRoom; }
    RoomTile* GetEndRoom() const { return endRoom; }
    RoomConnection* GetRoomConnection() const { return roomConnection; }
    const std::vector<glm::vec2>& GetPath() const { return path; }

private:
    glm::vec2 roomPosition;
    RoomTile* startRoom = nullptr;
    RoomTile* endRoom = nullptr;
    RoomConnection* roomConnection = nullptr;
    std::vector<glm::vec2> path;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
