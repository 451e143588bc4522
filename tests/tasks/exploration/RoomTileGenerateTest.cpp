#include "RoomTileDisplayFixture.h"
#include "RoomTileMapFixture.h"

#include "support/FixedRandom.h"

#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tilegrid/TileGrid.h"
#include "tasks/exploration/ColumnShape.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/RoomMeshArea.h"
#include "tasks/exploration/RoomMeshBorders.h"
#include "tasks/exploration/RoomMeshWalls.h"
#include "tasks/exploration/RoomTileData.h"

#include <gmock/gmock.h>

#include <glm/common.hpp>

#include <cmath>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration::Testing {
namespace {

namespace Engine = Brasswick::Engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using DIRECTION = RoomAroundTile::DIRECTION;

// An around tile as its cell and directions.
using Around = std::pair<glm::vec2, std::vector<DIRECTION>>;

std::vector<Around> Arounds(const RoomTile& room)
{
    std::vector<Around> found;
    for (const RoomAroundTile* tile : room.GetAroundTiles()) found.emplace_back(tile->position, tile->GetDirections());
    return found;
}

// A slot, to a hundredth of a cell.
MATCHER_P2(Slot, x, y, "")
{
    return std::abs(arg.x - x) < 1e-4f && std::abs(arg.y - y) < 1e-4f;
}

class RoomTileGenerateTest : public RoomTileMapFixture {};

// A one-cell room laid with every draw answering the low end of its range (raw 6 is a
// multiple of every span here and above every rejection threshold).
// Actions: set up a one-cell room at grid (3, 4) and lay it.
// Expected: its name, cell, unshuffled slots after three shuffle draws and one column draw, the
// eight cells around it, its grid prices, meshes, model and columns.
TEST_F(RoomTileGenerateTest, AOneCellRoomIsLaidFromItsShape)
{
    auto draws = std::make_shared<FixedRandom>(6);
    Engine::Random::SetSource(draws);
    RoomTile* room = Room(3.0f, 4.0f);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(draws->draws, 4);

    EXPECT_EQ(room->GetGameObject()->Name(), "RoomTile (3, 4)");
    EXPECT_EQ(room->GetGameObject()->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 1.0f));
    EXPECT_THAT(room->GetGridPositions(), ElementsAre(glm::vec2(3, 4)));
    EXPECT_THAT(room->roomCells, ElementsAre(glm::vec2(0, 0)));
    EXPECT_THAT(room->GetNodeEventPositions(),
                ElementsAre(Slot(2.7f, 4.3f), Slot(2.7f, 3.7f), Slot(3.3f, 4.3f)));
    EXPECT_EQ(room->GetRoomTileData()->roomData, battleRoom);

    const std::vector<DIRECTION> none;
    EXPECT_THAT(Arounds(*room), ElementsAre(Around{{4, 4}, {DIRECTION::RIGHT}}, Around{{3, 5}, {DIRECTION::TOP}},
                                            Around{{2, 4}, {DIRECTION::LEFT}}, Around{{3, 3}, {DIRECTION::BOTTOM}},
                                            Around{{4, 5}, none}, Around{{4, 3}, none}, Around{{2, 5}, none},
                                            Around{{2, 3}, none}));
    const Engine::TileGrid& grid = *map->grid;
    EXPECT_FALSE(grid.IsWalkable(3, 4));
    for (const RoomAroundTile* tile : room->GetAroundTiles()) {
        EXPECT_TRUE(grid.IsWalkable(static_cast<int>(tile->position.x), static_cast<int>(tile->position.y)));
        EXPECT_EQ(grid.Price(static_cast<int>(tile->position.x), static_cast<int>(tile->position.y)), 2);
    }
    EXPECT_EQ(grid.Price(5, 4), 1);
    EXPECT_EQ(grid.Price(3, 6), 1);

    // The meshes are built from the cells and placed so each quad is centred on its cell.
    ASSERT_NE(room->meshArea, nullptr);
    ASSERT_NE(room->meshBorders, nullptr);
    ASSERT_NE(room->meshWalls, nullptr);
    EXPECT_THAT(room->meshArea->areas, ElementsAre(glm::vec2(0, 0)));
    EXPECT_NE(room->meshArea->meshArea, nullptr);
    EXPECT_EQ(room->meshArea->GetTransform()->LocalPosition(), glm::vec3(-0.5f, 0.0f, -0.5f));
    EXPECT_EQ(room->meshBorders->GetTransform()->LocalPosition(), glm::vec3(-0.5f, 0.01f, -0.5f));
    EXPECT_EQ(room->meshWalls->GetTransform()->LocalPosition(), glm::vec3(-0.5f, 0.0f, -0.5f));

    // The shape's model below the room at height -0.4, its renderer the room's; one column per
    // locator, at the locator with scale one. The template's stand-in model is gone.
    app.Tick();
    Engine::GameObject* model = room->GetGameObject()->FindChild("RoomModel_Single");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(room->GetGameObject()->FindChild("Model"), nullptr);
    EXPECT_EQ(model->GetTransform().Position(), glm::vec3(1.0f, -0.4f, 1.0f));
    ASSERT_NE(room->meshRoom, nullptr);
    EXPECT_EQ(room->meshRoom, model->GetComponentInChildren<Engine::MeshRenderer>(true));
    Engine::GameObject* locator = room->meshRoom->GetGameObject()->FindChild("locator_column_1");
    ASSERT_NE(locator, nullptr);
    ASSERT_EQ(locator->ChildCount(), 1u);
    Engine::GameObject* column = locator->GetChild(0);
    EXPECT_EQ(column->Name(), "Column_Plain");
    EXPECT_EQ(column->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(column->GetTransform().LocalScale(), glm::vec3(1.0f));
}

// The ring of a room follows its shape and stops at the map's edge.
// Actions: lay rooms of the L and the one-cell shape, one in the map's corner.
// Expected: the L's inner corner is one tile with two sides, diagonals have none, cells outside
// the grid are left out; the slots come from the shape's corners.
TEST_F(RoomTileGenerateTest, AroundTilesFollowTheShapeAndTheMapsEdge)
{
    Engine::Random::SetSource(std::make_shared<FixedRandom>(6));
    const std::vector<DIRECTION> none;
    RoomTile* ell = Room(5.0f, 5.0f, "RoomShape_L");
    EXPECT_THAT(Arounds(*ell),
                ElementsAre(Around{{4, 5}, {DIRECTION::LEFT}}, Around{{5, 4}, {DIRECTION::BOTTOM}},
                            Around{{6, 6}, {DIRECTION::TOP, DIRECTION::RIGHT}}, Around{{6, 4}, {DIRECTION::BOTTOM}},
                            Around{{4, 6}, {DIRECTION::LEFT}}, Around{{4, 4}, none}, Around{{7, 5}, {DIRECTION::RIGHT}},
                            Around{{7, 6}, none}, Around{{7, 4}, none}, Around{{5, 7}, {DIRECTION::TOP}},
                            Around{{6, 7}, none}, Around{{4, 7}, none}));
    // Top-left (0, 1), bottom-left (0, 0), top-right (1, 0) of the shape: the top-left corner
    // is the last cell that is no further right and no lower.
    EXPECT_THAT(ell->GetNodeEventPositions(),
                ElementsAre(Slot(4.7f, 6.3f), Slot(4.7f, 4.7f), Slot(6.3f, 5.3f)));

    RoomTile* corner = Room(0.0f, 0.0f);
    EXPECT_THAT(Arounds(*corner), ElementsAre(Around{{1, 0}, {DIRECTION::RIGHT}}, Around{{0, 1}, {DIRECTION::TOP}},
                                              Around{{1, 1}, none}));

    // A side's free cells are those walkable now.
    RoomTile* square = Room(8.0f, 1.0f, "RoomShape_Square");
    const auto cells = [](const std::vector<RoomAroundTile*>& tiles) {
        std::vector<glm::vec2> found;
        for (const RoomAroundTile* tile : tiles) found.push_back(tile->position);
        return found;
    };
    EXPECT_THAT(cells(square->GetAvailableAroundTiles(DIRECTION::LEFT)), ElementsAre(glm::vec2(7, 1), glm::vec2(7, 2)));
    map->grid->SetWalkable(7, 1, false);
    EXPECT_THAT(cells(square->GetAvailableAroundTiles(DIRECTION::LEFT)), ElementsAre(glm::vec2(7, 2)));
    EXPECT_THAT(cells(square->GetAvailableAroundTiles(DIRECTION::TOP)), ElementsAre(glm::vec2(8, 3), glm::vec2(9, 3)));
}

// The slots are shuffled with the shared generator.
// Actions: lay two one-cell rooms from the same seed, and one from another.
// Expected: the same seed gives the same order; the three slots stay the same three.
TEST_F(RoomTileGenerateTest, SlotsAreShuffledFromTheSharedGenerator)
{
    const auto slots = [this](std::uint32_t seed, float x) {
        Engine::Random::InitState(seed);
        return Room(x, 2.0f)->GetNodeEventPositions();
    };
    const std::vector<glm::vec2> first = slots(11, 2.0f);
    const std::vector<glm::vec2> again = slots(11, 2.0f + 4.0f);
    ASSERT_EQ(first.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_THAT(again[i], Slot(first[i].x + 4.0f, first[i].y)) << i;
    std::vector<std::vector<glm::vec2>> orders;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        std::vector<glm::vec2> order = slots(seed, 9.0f);
        for (glm::vec2& slot : order) slot -= glm::vec2(9.0f, 2.0f);
        // Orders compare by rounding to the slot they are.
        for (glm::vec2& slot : order) slot = glm::round(slot * 10.0f) / 10.0f;
        EXPECT_THAT(order, ::testing::UnorderedElementsAre(Slot(-0.3f, 0.3f), Slot(-0.3f, -0.3f), Slot(0.3f, 0.3f)));
        orders.push_back(order);
    }
    EXPECT_NE(std::count(orders.begin(), orders.end(), orders.front()), static_cast<long>(orders.size()));
}

// Event slots, events and the questions the map asks a room.
TEST_F(RoomTileGenerateTest, EventsTakeTheSlotsInOrderAndAtMostThree)
{
    Engine::Random::SetSource(std::make_shared<FixedRandom>(6));
    RoomTile* room = Room(3.0f, 4.0f);
    std::vector<std::unique_ptr<TestEventNode>> nodes;
    const std::vector<glm::vec2> slots = room->GetNodeEventPositions();
    TestDoorNode door({3, 4}, {6, 4});
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(room->GetNextEventPosition(), slots[i]) << i;
        nodes.push_back(std::make_unique<TestEventNode>());
        room->AddNodeEvent(nodes.back().get());
        // Door nodes take no slot.
        room->AddNodeEventDoor(&door);
    }
    EXPECT_EQ(room->GetNextEventPosition(), std::nullopt);
    // Room nodes first, then door nodes.
    EXPECT_EQ(room->GetRoomTileData()->nodeEvents.size(), 3u);
    EXPECT_EQ(room->GetRoomTileData()->nodeEventsDoor.size(), 3u);
}

TEST_F(RoomTileGenerateTest, NeighboursAreTheEightCellsAroundAPoint)
{
    RoomTile* room = Room(5.0f, 5.0f, "RoomShape_L");
    const struct {
        glm::vec2 point;
        bool near;
    } cases[] = {
        {{5, 5}, true},  {{7, 5}, true},  {{7, 7}, false},  {{6, 7}, true},  {{4, 7}, true},
        {{3, 5}, false}, {{8, 5}, false}, {{7, 8}, false}, {{5, 8}, false}, {{5, 3}, false},
        {{4, 4}, true},  {{6, 6}, true},  {{8, 8}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(room->IsNeighboor(c.point), c.near) << c.point.x << ", " << c.point.y;
}

// Whether a room may show its event early: the first deciding event decides.
TEST_F(RoomTileGenerateTest, CanRevealFollowsTheFirstDecidingEvent)
{
    RoomTile* room = Room(3.0f, 4.0f);
    const auto event = [this](const char* name) { return content.Named<DungeonEvent>(name); };
    auto none = std::make_shared<DungeonEvent>();
    none->type = DungeonEvent::TYPE::NONE;
    const auto empty = event("DungeonEvent_Empty");
    const auto fight = event("DungeonEvent_Fight");
    const auto glyph = event("DungeonEvent_Glyph");
    const auto generic = event("DungeonEvent_Generic");
    const auto door = event("DungeonEvent_OpenedDoor");
    for (const auto& e : {empty, fight, glyph, generic, door}) ASSERT_NE(e, nullptr);
    ASSERT_EQ(door->type, DungeonEvent::TYPE::DOOR);
    const struct {
        const char* name;
        std::vector<std::shared_ptr<DungeonEvent>> events;
        std::shared_ptr<DungeonEvent> objective;
        bool reveal;
        bool fightRoom;
    } cases[] = {
        {"nothing", {}, nullptr, false, false},
        {"only events that never decide", {none, door, generic}, nullptr, false, false},
        {"a fight first, an empty event later", {generic, fight, empty}, nullptr, false, true},
        {"an empty event first, a fight later", {door, empty, fight}, nullptr, true, true},
        {"a glyph", {glyph}, nullptr, true, false},
        {"an empty event of the primary objective", {empty}, empty, false, false},
        {"a glyph of the primary objective", {none, glyph}, glyph, false, false},
        {"an empty event, another event is the objective", {empty}, glyph, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DungeonManager::mission.reset();
        if (c.objective) {
            DungeonManager::mission = std::make_shared<Hub::Mission>();
            DungeonManager::mission->primaryObjective = std::make_shared<Hub::MissionObjective>();
            DungeonManager::mission->primaryObjective->completeSpecificsEvents = std::make_shared<Hub::ObjectiveCompleteSpecificsEvents>();
            DungeonManager::mission->primaryObjective->completeSpecificsEvents->dungeonEvents = {c.objective};
        }
        std::vector<std::unique_ptr<TestEventNode>> nodes;
        room->GetRoomTileData()->nodeEvents.clear();
        for (const auto& e : c.events) {
            nodes.push_back(std::make_unique<TestEventNode>());
            nodes.back()->dungeonEvent = e;
            room->AddNodeEvent(nodes.back().get());
        }
        EXPECT_EQ(room->CanReveal(), c.reveal);
        EXPECT_EQ(room->IsFight(), c.fightRoom);
        room->GetRoomTileData()->nodeEvents.clear();
    }
    DungeonManager::mission.reset();
}

TEST_F(RoomTileGenerateTest, DistanceFromStartIsZeroUntilReached)
{
    RoomTile* room = Room(3.0f, 4.0f);
    EXPECT_EQ(room->RoomPositionFromStart(), 0);
    room->bfsData.range = 0;
    EXPECT_EQ(room->RoomPositionFromStart(), 0);
    room->bfsData.range = 3;
    EXPECT_EQ(room->RoomPositionFromStart(), 3);
    EXPECT_EQ(room->ToString(), "RoomTile (3, 4) position:(3, 4)");
}

} // namespace
} // namespace Cindral::Dungeon::Exploration::Testing
