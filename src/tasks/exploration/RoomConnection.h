#pragma once

#include "platform/serialization/Serializable.h"
#include "tasks/exploration/RoadTile.h"
#include "tasks/exploration/RoomAroundTile.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class TileGrid;
}

namespace Cindral::Dungeon::Exploration {

class DungeonEvent;
class RoomTile;

// A door event registered on a road: it leads from `start` to `end` along it.
class RoomConnectionEvent {
public:
    RoomTile* start = nullptr;
    RoomTile* end = nullptr;
    std::shared_ptr<DungeonEvent> dungeonEvent;

    // Always none: the road's door events are found through GetEvents (start) instead.
    RoomTile* GetRoomStart() const { return nullptr; }
};

// One road of the exploration map between two room tiles. Saved: the two end points of the
// room graph's edge and the side each room is left or entered by; the rooms, the grid, the
// cells and the pieces are rebuilt by routing the road again.
class RoomConnection : public Brasswick::Engine::Serializable {
public:
    using DIRECTION = RoomAroundTile::DIRECTION;

    RoomConnection() = default;
    RoomConnection(Brasswick::Engine::TileGrid* grid, RoomTile* room1, DIRECTION room1Direction, RoomTile* room2,
                   DIRECTION room2Direction)
        : grid(grid), room1(room1), room1Direction(room1Direction), room2(room2), room2Direction(room2Direction)
    {
    }

    Brasswick::Engine::TileGrid* grid = nullptr;
    RoomTile* room1 = nullptr;
    glm::vec2 baseStart{0.0f};
    DIRECTION room1Direction = DIRECTION::LEFT;
    RoomTile* room2 = nullptr;
    glm::vec2 baseEnd{0.0f};
    DIRECTION room2Direction = DIRECTION::LEFT;
    // The road's cells, from the first room's door cell to the second room's, both included.
    std::vector<glm::vec2> path;
    std::vector<RoadTile*> roadTiles;
    std::vector<RoomConnectionEvent> events;

    void SetBaseStart(glm::vec2 value) { baseStart = value; }
    glm::vec2 GetBaseStart() const { return baseStart; }
    void SetBaseEnd(glm::vec2 value) { baseEnd = value; }
    glm::vec2 GetBaseEnd() const { return baseEnd; }
    RoomTile* GetRoom1() const { return room1; }
    RoomTile* GetRoom2() const { return room2; }
    DIRECTION GetRoom1Direction() const { return room1Direction; }
    DIRECTION GetRoom2Direction() const { return room2Direction; }
    const std::vector<glm::vec2>& GetPath() const { return path; }

    // The room cell behind a door cell that lies on that side of the room.
    static glm::vec2 StepIntoRoom(DIRECTION side);

    // The piece of cell `p` between `previous` and `next` and its turn about the vertical axis
    // in degrees: a line (unturned along x) or a corner (unturned joining the -x and -y sides).
    struct Piece {
        RoadTile::TYPE type = RoadTile::TYPE::LINE;
        float angle = 0.0f;
    };
    static Piece ChoosePiece(glm::vec2 p, glm::vec2 previous, glm::vec2 next);

    // Chooses the door cells (the closest pair of free cells on the two sides; among equal
    // pairs the last met, the first room's cells outermost) and routes the road between them,
    // then blocks its cells for every later road. False, with nothing changed, when a room or
    // the grid is missing, a side has no free cell, or the two door cells differ and no route
    // joins them; door cells that coincide make a road of that one cell.
    bool Generate();
    // The piece for that cell of the path, turned to join the cell before it and the one after
    // (the room cells at the ends), under `parent`; the caller places it and sets it up. Null,
    // with an error, when the cell is not on the path or the map library lacks the piece.
    RoadTile* GetRoadTile(glm::vec2 point, Brasswick::Engine::GameObject* parent = nullptr) const;
    void AddRoadTile(RoadTile* roadTile);

    // The pieces from that room's end: in order from room1, reversed from room2, none from
    // another room.
    std::vector<RoadTile*> GetRoadTiles(const RoomTile* startRoom) const;
    RoadTile* GetFirstRoad(const RoomTile* startRoom) const;
    // Where the road meets that room: halfway between its first cell and the room cell behind.
    // The room's position while the road has no pieces.
    glm::vec2 GetNearestDoorPosition(const RoomTile* startRoom) const;
    // One half cell further into the road: halfway between its first and second cells (the
    // other room's cell for a one-cell road).
    glm::vec2 GetFirstRoadDoorPosition(const RoomTile* startRoom) const;
    // The road's cells walked from that room, with the room cells at both ends when asked.
    std::vector<glm::vec2> GetPath(const RoomTile* startRoom, bool withPreviousAndNext) const;

    void AddDoorEvent(std::shared_ptr<DungeonEvent> dungeonEvent, RoomTile* start, RoomTile* end);
    // The door events leading out of that room, in the order added.
    std::vector<const RoomConnectionEvent*> GetEvents(const RoomTile* start) const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
