#pragma once

#include "platform/render/Bounds.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomAroundTile.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Scene;
class TileGrid;
}

namespace Cindral::Dungeon::Exploration {

class DungeonEvent;
class NodeDungeonPointer;
class RoomConnection;
class RoomData;
class RoomShape;
class RoomTile;

// The exploration map of one mission: a plain object owning its scene containers, its bounds
// and path grid, its room tiles and roads and the start room. Here the grid, the building and
// the lookups a generated or restored map needs; roads' tiles and the floor come with the map
// work.
//
// Two frames: the world plane (scene x and z) and the map grid, whole cells with (0, 0) at the
// bounds' lower corner. The bounds are in the generator's (x, y) plane: grid (gx, gy) stands at
// world (gx + offset.x, height, gy + offset.y).
class Map {
public:
    // Bounds wider than this on a side are refused: they size the path grid and its search
    // scratch, and a generated map stays far below.
    static constexpr int kMaxSide = 1024;

    // Why the bounds cannot make a map (naming `bounds`), or none when they can: every value
    // finite and both sides, truncated, in 0..kMaxSide.
    static std::optional<std::string> CheckBounds(const Brasswick::Engine::Bounds& bounds);

    // Creates "ContainerFloor", "ContainerRoom", "ContainerConnection" and "ContainerEvent"
    // under the parent (or at the root of the parent's scene when the parent is null, in the
    // given scene), then the grid from the bounds. Bounds that CheckBounds refuses are logged
    // and give an empty grid (width and height 0), so nothing is inside the map.
    Map(Brasswick::Engine::GameObject* parent, const Brasswick::Engine::Bounds& bounds,
        Brasswick::Engine::Scene* scene = nullptr);
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Stored as given; the mission save writes it.
    Brasswick::Engine::Bounds bounds;
    // The bounds' lower corner: x and y shift grid x and y to world x and z.
    glm::vec3 offset{0.0f};
    // The bounds' size in x and y truncated toward zero: the grid's extent.
    std::int32_t width = 0;
    std::int32_t height = 0;
    // width x height cells, all walkable at price 1 when made.
    std::unique_ptr<Brasswick::Engine::TileGrid> grid;

    // Both coordinates, truncated toward zero, inside [0, width) and [0, height).
    bool InMap(float x, float y) const;
    // The grid has a walkable cell there (coordinates truncated; false outside).
    bool IsWalkable(float x, float y) const;
    glm::vec3 GridToWorld(float x, float y, float worldHeight) const;
    // Centre (bounds centre x, 0, bounds centre y), size (size x - 10, 0, size y - 10): where the
    // exploration camera may move.
    Brasswick::Engine::Bounds GetCameraBounds() const;

    // A room tile at world-plane (x, y) under the room container (from the map library's room
    // tile template when there is one), set up at grid position (x, y) - offset.
    RoomTile* SetupRoom(float x, float y, std::shared_ptr<RoomShape> roomShape);
    // Lays the room (RoomTile::Generate), then makes its cells unwalkable and prices its
    // around tiles 2, so roads pass beside rooms only where they must.
    void GenerateRoom(RoomTile* room, std::shared_ptr<RoomData> roomData, RoomTemplateData::TEMPLATE roomTemplate,
                      Room::TYPE roomType);
    // The road between the rooms at those world-plane points, registered on both rooms; null,
    // with an error naming the point, when no room stands at one of them.
    RoomConnection* SetupConnection(float startX, float startY, RoomAroundTile::DIRECTION startSide, float endX, float endY,
                                    RoomAroundTile::DIRECTION endSide);
    // Routes the road and lays one piece per cell under the connection container; false, with
    // nothing laid, when the road cannot be routed or a piece cannot be made.
    bool GenerateConnection(RoomConnection* connection);
    // Lays the floor; counted until the floor synthesis comes with the map work.
    void GenerateFloor() { ++generateFloorCount; }
    int GenerateFloorCount() const { return generateFloorCount; }

    // The event's node template at the world position under the event container; null when
    // the event has no template or it cannot be made.
    Brasswick::Engine::GameObject* SpawnEvent(const DungeonEvent& dungeonEvent, const glm::vec3& worldPosition);

    // The room at that grid position, or null.
    RoomTile* GetRoom(float x, float y) const;
    void SetStartRoom(RoomTile* room) { startRoom = room; }
    RoomTile* GetStartRoom() const { return startRoom; }
    // The largest distance in roads from the start room. Raised by the room search from the
    // start, which comes with the map work; until then whoever floods the rooms sets it (tests).
    std::int32_t farthestRoomPositionFromStart = 0;
    std::int32_t GetFarthestRoomPositionFromStart() const { return farthestRoomPositionFromStart; }
    // The rooms, in map order, whose distance from the start (their bfsData range) is exactly
    // that one.
    std::vector<RoomTile*> GetRoomsAtPositionFromStart(std::int32_t distance) const;
    const std::vector<RoomTile*>& GetRoomTiles() const { return roomTiles; }
    std::vector<RoomConnection*> GetRoomConnections() const;
    // The same roads as shared objects, in the same order: a mission record keeps them.
    const std::vector<std::shared_ptr<RoomConnection>>& GetRoomConnectionObjects() const { return roomConnections; }

    // The markers of the player's units on the map, in the order shown.
    std::vector<NodeDungeonPointer*> cindralPointers;
    // Appends the marker, with no duplicate check.
    void AddCindralPointer(NodeDungeonPointer* marker) { cindralPointers.push_back(marker); }
    // Removes the marker's first occurrence; an absent one changes nothing.
    void RemoveCindralPointer(NodeDungeonPointer* marker);

    Brasswick::Engine::GameObject* ContainerRoom() const { return containerRoom; }
    Brasswick::Engine::GameObject* ContainerEvent() const { return containerEvent; }

private:
    Brasswick::Engine::GameObject* MakeContainer(const char* name, Brasswick::Engine::GameObject* parent,
                                                 Brasswick::Engine::Scene* scene);

    Brasswick::Engine::GameObject* containerFloor = nullptr;
    Brasswick::Engine::GameObject* containerRoom = nullptr;
    Brasswick::Engine::GameObject* containerConnection = nullptr;
    Brasswick::Engine::GameObject* containerEvent = nullptr;
    std::vector<RoomTile*> roomTiles;
    std::vector<std::shared_ptr<RoomConnection>> roomConnections;
    RoomTile* startRoom = nullptr;
    int generateFloorCount = 0;
};

} // namespace Cindral::Dungeon::Exploration
