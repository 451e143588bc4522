#pragma once

#include "platform/render/Bounds.h"
#include "tasks/exploration/ConvChainMaker.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomAroundTile.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <glm/vec2.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class IRandomSource;
class Routine;
class Scene;
class TileGrid;
}

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
class INodeDungeonEventDoor;
}

namespace Cindral::Dungeon::Exploration {

class DungeonEvent;
class Glyph;
class NodeDungeonPointer;
class RoomConnection;
class RoomData;
class RoomShape;
class RoomTile;

// The exploration map of one mission: a plain object owning its scene containers, its bounds
// and path grid, its room tiles and roads, the start room with every room's distance from it,
// the markers of the squad, the event nodes it places and the floor with holes and bridges.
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

    // A room tile from the map library's `roomTile` template at world (x, 0, y) under the room
    // container, set up at grid position (x, y) - offset. Null, with an error naming the field,
    // when the library has no usable `roomTile`; without any map library (a map made for
    // lookups alone) a bare room tile object stands in.
    RoomTile* SetupRoom(float x, float y, std::shared_ptr<RoomShape> roomShape);
    // Lays the room, then walls its cells off the path grid and prices its ring 2, so roads
    // pass next to rooms only when they must.
    void GenerateRoom(RoomTile* room, std::shared_ptr<RoomData> roomData, RoomTemplateData::TEMPLATE roomTemplate,
                      Room::TYPE roomType);
    // The road between the rooms at those world-plane points, registered on both rooms (first,
    // then second) and on the map. Null, with an error naming the position, when an end names
    // no room: the build then fails as for a failed road.
    RoomConnection* SetupConnection(float startX, float startY, RoomAroundTile::DIRECTION startSide, float endX, float endY,
                                    RoomAroundTile::DIRECTION endSide);
    // Routes the road and lays one road piece per cell of its path under the connection
    // container; false, with nothing laid, when routing fails or the map library lacks a road
    // piece (an error naming the field).
    bool GenerateConnection(RoomConnection* connection);

    // Floor tiles on every cell that is next to a room or not a hole of the pattern, and
    // bridges over gaps of one or two holes in a straight line. The pattern is synthesised from
    // the map library's sample unless one was injected: on `source` when given (a seeded one
    // lays the same holes every time), else on a generator of its own.
    void GenerateFloor(Brasswick::Engine::IRandomSource* source = nullptr);
    // The pattern the next GenerateFloor uses instead of synthesising one ([x, y], true a
    // candidate hole; cells outside it count as floor).
    void SetFloorPattern(ConvChainMaker::Grid pattern) { floorPattern = std::move(pattern); }
    // The pattern GenerateFloor would synthesise on `source`, made over several frames and set
    // as the floor pattern when the routine ends: the same holes, no frame carrying the whole
    // synthesis. Sets nothing without a map library. `source` must outlive the routine.
    Brasswick::Engine::Routine SynthesiseFloorPattern(Brasswick::Engine::IRandomSource* source = nullptr);
    // The hole grid the last GenerateFloor made, [gx][gy].
    bool IsHole(int gx, int gy) const;
    // How many times the floor was laid (a restore lays it once).
    int GenerateFloorCount() const { return generateFloorCount; }

    // The event's node template at the world position under the event container; null when
    // the event has no template or it cannot be made.
    Brasswick::Engine::GameObject* SpawnEvent(const DungeonEvent& dungeonEvent, const glm::vec3& worldPosition);
    // The event's node at the room's next free slot (height 0), set up with the room position
    // and the room's objective for the event, and added to the room. None for a missing event,
    // one without node template, no room at the position, or a room whose three slots are all
    // taken (an error naming the room).
    Entities::INodeDungeonEvent* AddEvent(const std::shared_ptr<DungeonEvent>& dungeonEvent, glm::vec2 roomPosition);
    Entities::INodeDungeonEvent* AddEventGlyph(const std::shared_ptr<DungeonEvent>& dungeonEvent,
                                               std::vector<std::shared_ptr<Glyph>> glyphs, glm::vec2 roomPosition);
    // The event's node at the door position (height 0), with no objective, added to the room
    // as a door event; none without node template or room.
    Entities::INodeDungeonEventDoor* AddEventDoor(const std::shared_ptr<DungeonEvent>& dungeonEvent,
                                                  glm::vec2 roomPosition, glm::vec2 doorPosition);

    // The first room, in map order, standing at that grid position, or null.
    RoomTile* GetRoom(float x, float y) const;
    // Floods the rooms from this one along their roads: every room reached gets its distance,
    // the start itself 0; the farthest distance is raised to the largest met and never drops.
    void SetStartRoom(RoomTile* room);
    RoomTile* GetStartRoom() const { return startRoom; }
    // The largest distance in roads from the start room.
    std::int32_t farthestRoomPositionFromStart = 0;
    std::int32_t GetFarthestRoomPositionFromStart() const { return farthestRoomPositionFromStart; }
    // The rooms, in map order, whose distance from the start is exactly that one.
    std::vector<RoomTile*> GetRoomsAtPositionFromStart(std::int32_t distance) const;
    // For each room in order: its room nodes, then its door nodes.
    std::vector<Entities::INodeDungeonEvent*> GetAllEvents() const;
    const std::vector<RoomTile*>& GetRoomTiles() const { return roomTiles; }
    std::vector<RoomConnection*> GetRoomConnections() const;
    // The same roads as shared objects, in the same order: a mission record keeps them.
    const std::vector<std::shared_ptr<RoomConnection>>& GetRoomConnectionObjects() const { return roomConnections; }

    // The markers of the player's units on the map, in the order shown.
    std::vector<NodeDungeonPointer*> cindralPointers;
    // Up to five markers share one cell, at these offsets in turn.
    static constexpr std::array<glm::vec2, 5> offsetPositions{
        glm::vec2(0.0f, 0.0f), glm::vec2(0.25f, 0.0f), glm::vec2(-0.25f, 0.0f), glm::vec2(0.0f, 0.25f),
        glm::vec2(0.0f, -0.25f)};
    // Appends the marker, with no duplicate check.
    void AddCindralPointer(NodeDungeonPointer* marker) { cindralPointers.push_back(marker); }
    // Removes the marker's first occurrence; an absent one changes nothing.
    void RemoveCindralPointer(NodeDungeonPointer* marker);
    const std::vector<NodeDungeonPointer*>& GetCindralPointers() const { return cindralPointers; }
    // One more marker in the room: the room's cells shuffled (one draw per cell), the first
    // with fewer than five markers on it (else the last), and its next free offset. Returns the
    // cell; `worldPosition` gets the spot at that height. A room without cells gives (0, 0).
    glm::vec2 GetGridPositionForPointer(const RoomTile& room, glm::vec3& worldPosition, float worldHeight) const;

    Brasswick::Engine::GameObject* ContainerFloor() const { return containerFloor; }
    Brasswick::Engine::GameObject* ContainerRoom() const { return containerRoom; }
    Brasswick::Engine::GameObject* ContainerConnection() const { return containerConnection; }
    Brasswick::Engine::GameObject* ContainerEvent() const { return containerEvent; }

private:
    Brasswick::Engine::GameObject* MakeContainer(const char* name, Brasswick::Engine::GameObject* parent,
                                                 Brasswick::Engine::Scene* scene);
    // The event's node of that kind at the world point; none (and the object gone, logged) when
    // the template has no such node.
    template <class TNode>
    TNode* SpawnNode(const DungeonEvent& dungeonEvent, const glm::vec3& worldPosition);
    // The node standing at the room's next slot, set up and added to the room; shared by the
    // room and glyph events.
    Entities::INodeDungeonEvent* PlaceRoomEvent(const std::shared_ptr<DungeonEvent>& dungeonEvent,
                                                std::vector<std::shared_ptr<Glyph>> glyphs, glm::vec2 roomPosition);
    // The floor neighbours of a hole, tried above, right, below, left.
    std::vector<glm::ivec2> GetBridgeWalls(glm::ivec2 cell) const;
    // One height draw and one width draw, then a tile over every hole of the span, each
    // facing the next point.
    void InstantiateBridge(const std::vector<glm::ivec2>& points);
    bool Hole(glm::ivec2 cell) const;
    // One warning per field naming a decoration the library cannot give.
    void WarnDecoration(const std::string& field, const std::string& why);

    Brasswick::Engine::GameObject* containerFloor = nullptr;
    Brasswick::Engine::GameObject* containerRoom = nullptr;
    Brasswick::Engine::GameObject* containerConnection = nullptr;
    Brasswick::Engine::GameObject* containerEvent = nullptr;
    std::vector<RoomTile*> roomTiles;
    std::vector<std::shared_ptr<RoomConnection>> roomConnections;
    RoomTile* startRoom = nullptr;
    std::optional<ConvChainMaker::Grid> floorPattern;
    // [gx * height + gy], from the last GenerateFloor.
    std::vector<std::uint8_t> holes;
    std::set<std::string> warnedDecorations;
    int generateFloorCount = 0;
};

} // namespace Cindral::Dungeon::Exploration
