#include "MapTestFixture.h"

#include "support/FixedRandom.h"

#include "tasks/exploration/RoomTile.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration::Testing {
namespace {

namespace Engine = Brasswick::Engine;

// A 7 x 5 map whose grid starts at world (10, 20), its floor pattern injected.
class MapFloorTest : public MapTest {
protected:
    struct Piece {
        std::string name;
        glm::ivec2 cell;
        float height;
        glm::ivec2 facing;  // the side the tile faces, as a unit step
        float widthScale;
    };

    std::unique_ptr<Map> Floor(const std::vector<std::string>& rows)
    {
        auto map = MakeMap({10.0f, 20.0f}, {17.0f, 25.0f});
        EXPECT_EQ(map->width, 7);
        EXPECT_EQ(map->height, 5);
        map->SetFloorPattern(Pattern(rows));
        return map;
    }

    // The floor tiles' cells, in creation order.
    static std::vector<glm::ivec2> Tiles(const Map& map)
    {
        std::vector<glm::ivec2> cells;
        for (Engine::GameObject* child : Children(map.ContainerFloor())) {
            if (child->Name().rfind("GridTile_", 0) != 0) continue;
            const glm::vec3 at = child->GetTransform().Position();
            EXPECT_EQ(at.y, 0.0f) << child->Name();
            cells.emplace_back(static_cast<int>(at.x - map.offset.x), static_cast<int>(at.z - map.offset.y));
        }
        return cells;
    }

    static std::vector<Piece> Bridges(const Map& map)
    {
        std::vector<Piece> pieces;
        for (Engine::GameObject* child : Children(map.ContainerFloor())) {
            if (child->Name().rfind("Bridge", 0) != 0) continue;
            const Engine::Transform& transform = child->GetTransform();
            const glm::vec3 at = transform.Position();
            const glm::vec3 forward = transform.TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
            const float scale = child->ChildCount() ? child->GetChild(0)->GetTransform().LocalScale().x : -1.0f;
            pieces.push_back({child->Name(),
                              {static_cast<int>(std::lround(at.x - map.offset.x)), static_cast<int>(std::lround(at.z - map.offset.y))},
                              at.y,
                              {static_cast<int>(std::lround(forward.x)), static_cast<int>(std::lround(forward.z))},
                              scale});
        }
        return pieces;
    }

    static std::vector<glm::ivec2> AllCellsBut(const Map& map, const std::vector<glm::ivec2>& holes)
    {
        std::vector<glm::ivec2> cells;
        for (int x = 0; x < map.width; ++x) {
            for (int y = 0; y < map.height; ++y) {
                if (std::find(holes.begin(), holes.end(), glm::ivec2(x, y)) == holes.end()) cells.emplace_back(x, y);
            }
        }
        return cells;
    }
};

std::string Show(const std::vector<glm::ivec2>& cells)
{
    std::string text;
    for (const glm::ivec2& c : cells) text += "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") ";
    return text;
}

// What: holes of the floor and the bridges laid over them.
// Actions: lay the floor of patterns with one hole, a river one, two and three holes wide.
// End state: floor wherever the pattern has none; a hole alone is bridged along y (the wall
// above is tried first), a one-wide river by start tiles, a two-wide one by a start and an end
// tile per row, a three-wide one not at all; every tile faces the next point of its span.
TEST_F(MapFloorTest, GapsOfOneOrTwoHolesInALineAreBridgedAndWiderOnesStayOpen)
{
    const struct {
        const char* what;
        std::vector<std::string> rows;
        std::vector<glm::ivec2> holes;
        std::vector<std::pair<std::string, glm::ivec2>> pieces;  // name and cell, in order
        glm::ivec2 facing;
    } cases[] = {
        {"a hole alone", {"0000000", "0000000", "0001000", "0000000", "0000000"}, {{3, 2}}, {{"BridgeStart", {3, 2}}}, {0, -1}},
        {"a river one hole wide",
         {"0001000", "0001000", "0001000", "0001000", "0001000"},
         {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}},
         {{"BridgeStart", {3, 0}}, {"BridgeStart", {3, 1}}, {"BridgeStart", {3, 2}}, {"BridgeStart", {3, 3}},
          {"BridgeStart", {3, 4}}},
         {-1, 0}},
        {"a river two holes wide",
         {"0001100", "0001100", "0001100", "0001100", "0001100"},
         {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
         {{"BridgeStart", {3, 0}}, {"BridgeEnd", {4, 0}}, {"BridgeStart", {3, 1}}, {"BridgeEnd", {4, 1}},
          {"BridgeStart", {3, 2}}, {"BridgeEnd", {4, 2}}, {"BridgeStart", {3, 3}}, {"BridgeEnd", {4, 3}},
          {"BridgeStart", {3, 4}}, {"BridgeEnd", {4, 4}}},
         {1, 0}},
        {"a river three holes wide",
         {"0011100", "0011100", "0011100", "0011100", "0011100"},
         {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
         {},
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (Engine::GameObject* root : Children(parent)) Engine::GameObject::DestroyImmediate(root);
        const auto map = Floor(c.rows);
        map->GenerateFloor();
        const std::vector<glm::ivec2> expectedTiles = AllCellsBut(*map, c.holes);
        EXPECT_EQ(Tiles(*map), expectedTiles) << Show(Tiles(*map));
        for (const glm::ivec2& hole : c.holes) EXPECT_TRUE(map->IsHole(hole.x, hole.y)) << Show({hole});
        const std::vector<Piece> pieces = Bridges(*map);
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].name, c.pieces[i].first) << i;
            EXPECT_EQ(pieces[i].cell, c.pieces[i].second) << i;
            EXPECT_EQ(pieces[i].facing, c.facing) << i;
            EXPECT_GE(pieces[i].height, -6.0f);
            EXPECT_LE(pieces[i].height, -1.0f);
            EXPECT_EQ(pieces[i].height, std::floor(pieces[i].height));
        }
        EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0);
    }
}

// What: the draws the floor takes from the mission's source.
// Actions: a scripted source answers one draw per floor tile in column order, cycling through
// the four tiles, then the bridge's height and width draws.
// End state: each cell has the tile of its draw; the bridge stands at the drawn height with
// the drawn width; every scripted draw made and none beyond.
TEST_F(MapFloorTest, EachFloorTileAndEachBridgeDrawsInScanOrder)
{
    const struct {
        int heightAnswer;
        int widthAnswer;
        float widthScale;
    } cases[] = {{-6, 1, 0.5f}, {-2, 0, 1.0f}, {-4, 1, 0.5f}};
    ASSERT_EQ(library->gridTiles.size(), 4u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heightAnswer);
        for (Engine::GameObject* root : Children(parent)) Engine::GameObject::DestroyImmediate(root);
        const auto map = Floor({"0000000", "0000000", "0001000", "0000000", "0000000"});
        std::vector<ScriptedRandom::Draw> script;
        for (int tile = 0; tile < 34; ++tile) script.push_back(ScriptedRandom::Int(0, 4, tile % 4));
        script.push_back(ScriptedRandom::Int(-6, -1, c.heightAnswer));
        script.push_back(ScriptedRandom::Coin(c.widthAnswer));
        auto source = std::make_shared<ScriptedRandom>(script);
        Engine::Random::SetSource(source);
        map->GenerateFloor();
        Engine::Random::ResetSource();
        EXPECT_TRUE(source->Done()) << source->Report();

        int tile = 0;
        for (Engine::GameObject* child : Children(map->ContainerFloor())) {
            if (child->Name().rfind("GridTile_", 0) != 0) continue;
            const std::string expected = library->gridTiles[static_cast<std::size_t>(tile % 4)];
            EXPECT_EQ("Map/" + child->Name(), expected) << tile;
            ++tile;
        }
        EXPECT_EQ(tile, 34);
        const std::vector<Piece> pieces = Bridges(*map);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].height, static_cast<float>(c.heightAnswer));
        EXPECT_EQ(pieces[0].widthScale, c.widthScale);
    }
}

// What: the floor next to a room whatever the pattern says.
// Actions: an all-hole pattern around a 2 x 2 room at grid (1, 1).
// End state: floor on the room's cells and the ring around it, holes elsewhere, no bridge.
TEST_F(MapFloorTest, CellsNextToARoomAreAlwaysFloor)
{
    const auto map = Floor({"1111111", "1111111", "1111111", "1111111", "1111111"});
    RoomTile* room = map->SetupRoom(11.0f, 21.0f, Shape(kSquare));
    ASSERT_NE(room, nullptr);
    map->GenerateRoom(room, nullptr, RoomTemplateData::TEMPLATE::TEMPLATE_1, Room::TYPE::FIGHT);
    ASSERT_EQ(room->GetGridPositions().size(), 4u);
    map->GenerateFloor();
    std::vector<glm::ivec2> expected;
    for (int x = 0; x <= 3; ++x) {
        for (int y = 0; y <= 3; ++y) expected.emplace_back(x, y);
    }
    EXPECT_EQ(Tiles(*map), expected) << Show(Tiles(*map));
    EXPECT_TRUE(Bridges(*map).empty());
}

// What: floor decorations the map library cannot give.
// Actions: lay a two-wide river's floor with no grid tiles, no start piece, or an end piece
// without the child it scales.
// End state: that decoration left out with one warning naming the field; the rest laid.
TEST_F(MapFloorTest, AMissingDecorationIsLeftOutWithOneWarningNamingTheField)
{
    using Library = Brasswick::Libraries::MapLibrary;
    const struct {
        const char* field;
        void (*spoil)(Library&);
        int tiles;
        int starts;
        int ends;
    } cases[] = {
        {"gridTiles", [](Library& l) { l.gridTiles.clear(); }, 0, 5, 5},
        {"prBridgeStart", [](Library& l) { l.prBridgeStart.clear(); }, 25, 0, 5},
        {"prBridgeEnd", [](Library& l) { l.prBridgeEnd = "Map/PointerVexil"; }, 25, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        for (Engine::GameObject* root : Children(parent)) Engine::GameObject::DestroyImmediate(root);
        const auto keptTiles = library->gridTiles;
        const std::string keptStart = library->prBridgeStart;
        const std::string keptEnd = library->prBridgeEnd;
        c.spoil(*library);
        log.entries.clear();
        const auto map = Floor({"0001100", "0001100", "0001100", "0001100", "0001100"});
        map->GenerateFloor();
        int starts = 0;
        int ends = 0;
        for (const Piece& piece : Bridges(*map)) {
            starts += piece.name == "BridgeStart";
            ends += piece.name == "BridgeEnd";
        }
        EXPECT_EQ(static_cast<int>(Tiles(*map).size()), c.tiles);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {c.field}), 1);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
        library->gridTiles = keptTiles;
        library->prBridgeStart = keptStart;
        library->prBridgeEnd = keptEnd;
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration::Testing
