/*
 * Drives a Map through its public calls and checks the rooms, roads, distances, events and squad
 * markers it holds. Rooms and roads are set up from world points, while rooms are looked up and
 * events are placed by grid position, which is the world point minus the lower corner of the map's
 * bounds. Rooms must stand before roads, events or markers can refer to them. The tests lean on
 * the fixture's parent, library and log; log entries add up within a test, so a test clears them
 * where it needs a fresh count.
 */
#include "MapTestFixture.h"

#include "support/FixedRandom.h"

#include "entities/INodeDungeonEvent.h"
#include "entities/INodeDungeonEventDoor.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/NodeDungeonPointerData.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration::Testing {
namespace {

namespace Engine = Brasswick::Engine;
using DIRECTION = RoomAroundTile::DIRECTION;

// What: the four containers a new map makes. Actions: move the parent away from the origin, then
// make the map. End state: the containers are the parent's children in a fixed order, each at the
// world origin without rotation, because room and event positions are checked as world points.
TEST_F(MapTest, ContainersStandUnderTheParentAtTheWorldOrigin)
{
    // The parent is moved before the map is made: a container merely left at local zero would then
    // stand at (4, 1, -3) and fail the position check below.
    parent->GetTransform().SetPosition(glm::vec3(4.0f, 1.0f, -3.0f));
    const auto map = MakeMap({-17.0f, -12.0f}, {23.0f, 18.0f});
    const std::vector<std::string> expected{"ContainerFloor", "ContainerRoom", "ContainerConnection", "ContainerEvent"};
    std::vector<std::string> names;
    for (Engine::GameObject* child : Children(parent)) {
        names.push_back(child->Name());
        EXPECT_EQ(child->GetTransform().Position(), glm::vec3(0.0f)) << child->Name();
        EXPECT_EQ(child->GetTransform().EulerAngles(), glm::vec3(0.0f)) << child->Name();
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(map->ContainerFloor()->Name(), "ContainerFloor");
    EXPECT_EQ(map->ContainerEvent()->Name(), "ContainerEvent");
}

// What: a room of a generated cell on a map whose bounds run from (-17, -12) to (23, 18).
// Actions: set up the room of the cell centred on (3, -2) from the library's room template.
// End state: at world (3, 0, -2), grid (20, 10), found there and nowhere else, named by its cell.
TEST_F(MapTest, ARoomStandsAtItsCellAndIsFoundByItsGridPosition)
{
    // The lower corner (-17, -12) is what turns world into grid: (3, -2) gives (3 + 17, -2 + 12) =
    // (20, 10), and (-5, 4.5) gives (12, 16.5). Half cells are valid positions and appear in the
    // room's name.
    const auto map = MakeMap({-17.0f, -12.0f}, {23.0f, 18.0f});
    RoomTile* other = map->SetupRoom(-5.0f, 4.5f, Shape(kSingleCell));
    RoomTile* room = map->SetupRoom(3.0f, -2.0f, Shape(kSingleCell));
    ASSERT_NE(room, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(room->GetGameObject()->GetTransform().Position(), glm::vec3(3.0f, 0.0f, -2.0f));
    EXPECT_EQ(room->GetGameObject()->Parent(), map->ContainerRoom());
    EXPECT_EQ(room->GetPosition(), glm::vec2(20.0f, 10.0f));
    EXPECT_EQ(room->GetGameObject()->Name(), "RoomTile (20, 10)");
    EXPECT_EQ(other->GetGameObject()->Name(), "RoomTile (12, 16.5)");
    EXPECT_EQ(map->GetRoom(20.0f, 10.0f), room);
    EXPECT_EQ(map->GetRoom(12.0f, 16.5f), other);
    // The lookup has to tell apart positions a ten-thousandth of a cell from each other, so
    // callers must pass the room's own stored position and not a rounded one.
    EXPECT_EQ(map->GetRoom(20.0f, 10.0001f), nullptr);
    EXPECT_EQ(map->GetRoom(3.0f, -2.0f), nullptr) << "world points are not grid positions";
    // Rooms are listed in the order they were set up, whatever their place on the map.
    EXPECT_EQ(map->GetRoomTiles(), (std::vector<RoomTile*>{other, room}));
}

// What: every room's distance in roads from the start room.
// Actions: rooms in a line joined neighbour to neighbour; start from one or another room.
// End state: each room's distance; the farthest distance is the largest met and never drops.
TEST_F(MapTest, TheStartRoomGivesEveryRoomItsDistanceAndTheFarthestNeverDrops)
{
    // The last case separates the two results: starting at the end room gives a farthest distance
    // of 3, and moving the start to the second room recomputes the distances as 1, 0, 1, 2 while
    // the farthest stays 3 although no room is now more than 2 away.
    const struct {
        const char* what;
        int rooms;
        std::vector<int> starts;  // in turn
        std::vector<int> distances;
        int farthest;
    } cases[] = {
        {"one room", 1, {0}, {0}, 0},
        {"a chain of four from one end", 4, {0}, {0, 1, 2, 3}, 3},
        {"a chain of four from the second room", 4, {1}, {1, 0, 1, 2}, 2},
        {"from an end, then from the second room", 4, {0, 1}, {1, 0, 1, 2}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto map = MakeMap({-10.0f, -10.0f}, {50.0f, 10.0f});
        std::vector<RoomTile*> rooms;
        // Rooms stand 10 apart on one row, at x = 0, 10, 20 and 30, which keeps the longest chain
        // inside the bounds.
        for (int i = 0; i < c.rooms; ++i) rooms.push_back(map->SetupRoom(10.0f * i, 0.0f, Shape(kSingleCell)));
        for (int i = 0; i + 1 < c.rooms; ++i) {
            // Road ends are given as the same world points the rooms were set up with, not as grid
            // positions. A chain of one room lays no road, since the loop needs a next room.
            ASSERT_NE(map->SetupConnection(10.0f * i, 0.0f, DIRECTION::RIGHT, 10.0f * (i + 1), 0.0f, DIRECTION::LEFT), nullptr);
        }
        for (int start : c.starts) map->SetStartRoom(rooms[static_cast<std::size_t>(start)]);
        EXPECT_EQ(map->GetStartRoom(), rooms[static_cast<std::size_t>(c.starts.back())]);
        EXPECT_EQ(map->GetFarthestRoomPositionFromStart(), c.farthest);
        std::vector<int> distances;
        for (RoomTile* room : rooms) distances.push_back(room->RoomPositionFromStart());
        EXPECT_EQ(distances, c.distances);
        // Distances no room has are asked for too and must give an empty list: with one room, 1, 2
        // and 3 find nothing. The expected groups come from the last start, so an earlier start
        // must leave no trace in them.
        for (int distance = 0; distance <= 3; ++distance) {
            std::vector<RoomTile*> expected;
            for (std::size_t i = 0; i < rooms.size(); ++i) {
                if (c.distances[i] == distance) expected.push_back(rooms[i]);
            }
            EXPECT_EQ(map->GetRoomsAtPositionFromStart(distance), expected) << distance;
            EXPECT_EQ(map->GetRoomsAtPositionFromStart(distance), expected) << "a second walk starts afresh";
        }
    }
}

// One-cell rooms laid on a 20 x 20 map starting at world (-5, -5), with the shipped events.
class MapEventTest : public MapTest {
protected:
    // A failed ASSERT in the base SetUp only returns from that function, so the check for a fatal
    // failure is needed before the map and the content are used here.
    void SetUp() override
    {
        MapTest::SetUp();
        if (HasFatalFailure()) return;
        map = MakeMap({-5.0f, -5.0f}, {15.0f, 15.0f});
        for (const char* name : {"DungeonEvent_Empty", "DungeonEvent_Glyph", "DungeonEvent_OpenedDoor"}) {
            ASSERT_NE(content.Named<DungeonEvent>(name), nullptr) << name;
        }
        empty = content.Named<DungeonEvent>("DungeonEvent_Empty");
        glyph = content.Named<DungeonEvent>("DungeonEvent_Glyph");
        door = content.Named<DungeonEvent>("DungeonEvent_OpenedDoor");
        ember = content.Named<Glyph>("Glyph_Ember");
        ASSERT_NE(ember, nullptr);
    }

    // Sets up and generates a room in one step, so it is ready to take events and markers. It
    // returns a value, which rules out ASSERT macros here; a failed setup is recorded and null
    // returned, so callers must check the result.
    RoomTile* Room(float worldX, float worldY, const char* shape = kSingleCell)
    {
        RoomTile* room = map->SetupRoom(worldX, worldY, Shape(shape));
        EXPECT_NE(room, nullptr);
        // The method shares its name with Room, but a name left of :: is looked up only among
        // types and namespaces, so Room::TYPE still resolves.
        if (room) map->GenerateRoom(room, nullptr, RoomTemplateData::TEMPLATE::TEMPLATE_1, Room::TYPE::FIGHT);
        return room;
    }

    // Belongs to the derived fixture, so it is destroyed before the members of MapTest.
    std::unique_ptr<Map> map;
    std::shared_ptr<DungeonEvent> empty;
    std::shared_ptr<DungeonEvent> glyph;
    std::shared_ptr<DungeonEvent> door;
    std::shared_ptr<Glyph> ember;
};

// What: events placed in a room through the map.
// Actions: a room event with the room's objective, a glyph event, a third, a fourth, and a door.
// End state: the first three at the room's slots in turn under the event container, set up and
// registered; the fourth refused naming the room; the door at its position with no objective.
TEST_F(MapEventTest, EventsStandAtTheRoomsSlotsAndADoorAtItsPosition)
{
    RoomTile* room = Room(2.0f, 3.0f);
    ASSERT_NE(room, nullptr);
    const glm::vec2 roomPosition = room->GetPosition();
    auto objective = std::make_shared<Hub::ObjectiveCompleteSpecificsEvents>();
    // The objective is put on the room before the event is placed: AddEvent on the map takes no
    // objective, so the node can only get it through the room.
    ASSERT_TRUE(room->AddEvent(empty, objective));

    std::vector<Entities::INodeDungeonEvent*> placed;
    std::vector<glm::vec2> slots;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(room->GetNextEventPosition().has_value()) << i;
        // The slot is read before placing, since placing uses it up. Reading must not use it up:
        // it is read twice here, and the node is still expected at the second answer.
        slots.push_back(*room->GetNextEventPosition());
        // The glyph event goes in the middle, which shows that both kinds of room event draw on
        // the same run of slots.
        Entities::INodeDungeonEvent* node = i == 1 ? map->AddEventGlyph(glyph, {ember}, roomPosition)
                                                   : map->AddEvent(empty, roomPosition);
        ASSERT_NE(node, nullptr) << i;
        placed.push_back(node);
        Engine::GameObject* object = node->GetSceneObject();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Parent(), map->ContainerEvent());
        EXPECT_EQ(object->GetTransform().Position(), map->GridToWorld(slots.back().x, slots.back().y, 0.0f)) << i;
        EXPECT_EQ(node->GetRoom(), roomPosition);
    }
    // All three pairs are compared because being unequal does not carry over: the first and third
    // slot could coincide even if both differ from the second.
    EXPECT_NE(slots[0], slots[1]);
    EXPECT_NE(slots[1], slots[2]);
    EXPECT_NE(slots[0], slots[2]);
    EXPECT_EQ(placed[0]->GetObjective(), objective) << "the room's objective for that event";
    EXPECT_EQ(placed[1]->GetObjective(), nullptr);
    EXPECT_EQ(placed[1]->GetGlyphs(), (std::vector<std::shared_ptr<Glyph>>{ember}));
    EXPECT_TRUE(placed[0]->GetGlyphs().empty());
    EXPECT_EQ(room->GetRoomTileData()->nodeEvents, placed);

    // A room has three slots: a fourth room node is refused, naming the room.
    log.entries.clear();
    // The log was cleared just before, so the count of 2 is one error from each refused call. The
    // child count of 3 shows that a refusal leaves no object behind.
    EXPECT_EQ(map->AddEvent(empty, roomPosition), nullptr);
    EXPECT_EQ(map->AddEventGlyph(glyph, {ember}, roomPosition), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {room->GetGameObject()->Name(), "slot"}), 2);
    EXPECT_EQ(map->ContainerEvent()->ChildCount(), 3u);

    // Doors take no slot.
    const glm::vec2 doorPosition = roomPosition + glm::vec2(0.5f, 0.0f);
    // The room is full at this point, so a door that needed a slot would be refused. Its node goes
    // to nodeEventsDoor, and nodeEvents stays at three.
    Entities::INodeDungeonEventDoor* doorNode = map->AddEventDoor(door, roomPosition, doorPosition);
    ASSERT_NE(doorNode, nullptr);
    EXPECT_EQ(doorNode->GetSceneObject()->GetTransform().Position(), map->GridToWorld(doorPosition.x, doorPosition.y, 0.0f));
    EXPECT_EQ(doorNode->GetSceneObject()->Parent(), map->ContainerEvent());
    EXPECT_EQ(doorNode->GetObjective(), nullptr);
    EXPECT_EQ(doorNode->GetRoom(), roomPosition);
    EXPECT_EQ(room->GetRoomTileData()->nodeEventsDoor, (std::vector<Entities::INodeDungeonEventDoor*>{doorNode}));
    EXPECT_EQ(room->GetRoomTileData()->nodeEvents.size(), 3u);
}

// What: events that cannot be placed. Actions: try an event with no node template, a null event, a
// position without a room, and a room event used as a door. End state: nothing is placed; the
// first two stay silent, the last two each log one error.
TEST_F(MapEventTest, AnEventWithoutNodeTemplateOrRoomPlacesNothing)
{
    RoomTile* room = Room(2.0f, 3.0f);
    ASSERT_NE(room, nullptr);
    auto bare = std::make_shared<DungeonEvent>();
    bare->name = "Bare";
    const glm::vec2 at = room->GetPosition();
    EXPECT_EQ(map->AddEvent(bare, at), nullptr);
    EXPECT_EQ(map->AddEventGlyph(bare, {ember}, at), nullptr);
    EXPECT_EQ(map->AddEventDoor(bare, at, at), nullptr);
    EXPECT_EQ(map->AddEvent(nullptr, at), nullptr);
    EXPECT_EQ(map->AddEventDoor(nullptr, at, at), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "a definition without node is no fault";
    // One cell beside the room: world (2, 3) is grid (7, 8) on this map, so the call asks for (8,
    // 8), the position the error must name.
    EXPECT_EQ(map->AddEvent(empty, at + glm::vec2(1.0f, 0.0f)), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"no room at (8, 8)"}), 1);
    // A room event's template holds no door node: nothing stays.
    EXPECT_EQ(map->AddEventDoor(empty, at, at), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"DungeonEvent_Empty", "no event node"}), 1);
    EXPECT_EQ(map->ContainerEvent()->ChildCount(), 0u);
    EXPECT_TRUE(room->GetRoomTileData()->nodeEventsDoor.empty());
    EXPECT_TRUE(room->GetRoomTileData()->nodeEvents.empty());
}

// What: the list of all events on a map. Actions: place room events and doors alternately in two
// rooms. End state: rooms come in the order they were set up, each with its room events first and
// its doors after.
TEST_F(MapEventTest, AllEventsListEachRoomsNodesThenItsDoors)
{
    RoomTile* first = Room(0.0f, 0.0f);
    RoomTile* second = Room(6.0f, 0.0f);
    ASSERT_TRUE(first && second);
    auto* a1 = map->AddEvent(empty, first->GetPosition());
    auto* d1 = map->AddEventDoor(door, first->GetPosition(), first->GetPosition() + glm::vec2(0.5f, 0.0f));
    auto* a2 = map->AddEvent(empty, first->GetPosition());
    auto* b1 = map->AddEventDoor(door, second->GetPosition(), second->GetPosition() - glm::vec2(0.5f, 0.0f));
    auto* b2 = map->AddEvent(empty, second->GetPosition());
    ASSERT_TRUE(a1 && d1 && a2 && b1 && b2);
    // The expected order differs from the order of placing, which was a1, d1, a2, b1, b2, so a
    // list kept simply by time of placing would fail.
    const std::vector<Entities::INodeDungeonEvent*> expected{a1, a2, d1, b2, b1};
    EXPECT_EQ(map->GetAllEvents(), expected);
    EXPECT_EQ(map->GetAllEvents(), expected) << "a second walk starts afresh";
}

// What: squad markers placed one after the other in a room.
// Actions: place six markers in a one-cell room, each set to the returned cell before the next.
// End state: five spots on the cell in the offset order, the sixth back at the centre; one
// draw per cell each time. A room without cells gives its cell (0, 0) at the map's origin.
TEST_F(MapEventTest, MarkersShareACellFiveToASpot)
{
    RoomTile* room = Room(2.0f, 3.0f);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->GetGridPositions().size(), 1u);
    const glm::vec2 cell = room->GetPosition();
    const std::vector<glm::vec2> offsets{{0, 0}, {0.25f, 0}, {-0.25f, 0}, {0, 0.25f}, {0, -0.25f}, {0, 0}};
    auto source = std::make_shared<FixedRandom>(0u);
    // The source replaces the engine's shared one and is kept here as well, so its running draw
    // count can be read. Each pass compares the count before and after its own call.
    Engine::Random::SetSource(source);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        auto* marker = scene->CreateGameObject("Marker")->AddComponent<NodeDungeonPointer>();
        // Starts at a value no spot has, so a call that leaves the output point unwritten fails
        // the check.
        glm::vec3 world(99.0f);
        const int before = source->draws;
        EXPECT_EQ(map->GetGridPositionForPointer(*room, world, 0.7f), cell) << i;
        EXPECT_EQ(source->draws - before, 1) << i;
        // The cell is (7, 8) and the map starts at -5, so the second marker is expected at x = 7 +
        // 0.25 - 5 = 2.25 and z = 3. The height is passed through unchanged.
        EXPECT_EQ(world, glm::vec3(cell.x + offsets[i].x - 5.0f, 0.7f, cell.y + offsets[i].y - 5.0f)) << i;
        // The cell is written and the marker registered before the next request, so request i is
        // made with i markers on the cell. The sixth finds five there and wraps round to the
        // centre.
        marker->data->position = cell;
        map->AddCindralPointer(marker);
    }

    // Set up directly with no shape and not generated, so it has no cells. Its own grid position
    // would be (13, 13), which shows that the (0, 0) below is the fallback and not the room's
    // place.
    RoomTile* bare = map->SetupRoom(8.0f, 8.0f, nullptr);
    ASSERT_NE(bare, nullptr);
    glm::vec3 world(99.0f);
    EXPECT_EQ(map->GetGridPositionForPointer(*bare, world, 0.5f), glm::vec2(0.0f));
    EXPECT_EQ(world, glm::vec3(-5.0f, 0.5f, -5.0f));
}

// Bad map content: the build stops with an error naming the library field that is missing.
TEST_F(MapTest, AMapLibraryWithoutRoomTileOrRoadPieceFailsTheBuildNamingTheField)
{
    // Each case spoils one library field, chosen by a pointer to member. A bad room tile already
    // fails when the room is set up; a missing road piece shows only when the road is generated.
    const struct {
        const char* what;
        std::string Brasswick::Libraries::MapLibrary::*field;
        const char* value;
        const char* named;
        bool roomFails;
    } cases[] = {
        {"no room tile", &Brasswick::Libraries::MapLibrary::roomTile, "", "roomTile", true},
        {"a room tile template without room", &Brasswick::Libraries::MapLibrary::roomTile, "Map/GridTile_Plain", "roomTile",
         true},
        {"no straight road", &Brasswick::Libraries::MapLibrary::roadLine, "", "roadLine", false},
        {"no corner road", &Brasswick::Libraries::MapLibrary::roadCorner, "", "roadCorner", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, not a reference, because the field is overwritten on the next line. It is put
        // back at the end of the pass so that the next case has only its own field spoiled.
        const std::string kept = library->*c.field;
        library->*c.field = c.value;
        log.entries.clear();
        const auto map = MakeMap({-10.0f, -10.0f}, {20.0f, 10.0f});
        RoomTile* first = map->SetupRoom(0.0f, 0.0f, Shape(kSingleCell));
        RoomTile* second = map->SetupRoom(6.0f, 0.0f, Shape(kSingleCell));
        if (c.roomFails) {
            EXPECT_EQ(first, nullptr);
            EXPECT_EQ(second, nullptr);
            EXPECT_TRUE(map->GetRoomTiles().empty());
            // With no rooms standing there is nothing to join, so the road is refused as well. The
            // empty container shows that a template without a room leaves no stray object.
            EXPECT_EQ(map->SetupConnection(0.0f, 0.0f, DIRECTION::RIGHT, 6.0f, 0.0f, DIRECTION::LEFT), nullptr);
            EXPECT_EQ(map->ContainerRoom()->ChildCount(), 0u);
        } else {
            ASSERT_TRUE(first && second);
            for (RoomTile* room : {first, second}) {
                map->GenerateRoom(room, nullptr, RoomTemplateData::TEMPLATE::TEMPLATE_1, Room::TYPE::FIGHT);
            }
            RoomConnection* road = map->SetupConnection(0.0f, 0.0f, DIRECTION::RIGHT, 6.0f, 0.0f, DIRECTION::LEFT);
            ASSERT_NE(road, nullptr);
            // The two rooms face each other on one row, yet a missing corner piece must fail the
            // road just as a missing straight one does, with no tile laid and the path left empty.
            EXPECT_FALSE(map->GenerateConnection(road));
            EXPECT_EQ(map->ContainerConnection()->ChildCount(), 0u) << "nothing laid";
            EXPECT_TRUE(road->GetPath().empty());
        }
        // At least one error, not exactly one, since a case may meet the bad field more than once:
        // both room setups run against a bad room tile.
        EXPECT_GE(log.Count(Engine::LogType::Error, {std::string("MapLibrary ") + c.named}), 1);
        library->*c.field = kept;
    }
}

// What: a road with one end where no room stands. Actions: try it with the far end wrong, then
// with the near end wrong. End state: both are refused, and each error names the missing end.
TEST_F(MapTest, ARoadWhoseEndNamesNoRoomIsRefusedNamingThePosition)
{
    const auto map = MakeMap({-10.0f, -10.0f}, {40.0f, 10.0f});
    RoomTile* room = map->SetupRoom(0.0f, 0.0f, Shape(kSingleCell));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(map->SetupConnection(0.0f, 0.0f, DIRECTION::RIGHT, 25.5f, 3.0f, DIRECTION::LEFT), nullptr);
    EXPECT_EQ(map->SetupConnection(-4.0f, 0.0f, DIRECTION::RIGHT, 0.0f, 0.0f, DIRECTION::LEFT), nullptr);
    // The error gives the world point as it was passed in; as a grid position the same end would
    // read (35.5, 13).
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"no room stands at (25.5, 3)"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"no room stands at (-4, 0)"}), 1);
    EXPECT_TRUE(map->GetRoomConnections().empty());
    // The room that does exist must not keep a half-made connection, whichever end was wrong.
    EXPECT_TRUE(room->GetConnections().empty());
    EXPECT_FALSE(map->GenerateConnection(nullptr));
}

} // namespace
} // namespace Cindral::Dungeon::Exploration::Testing
