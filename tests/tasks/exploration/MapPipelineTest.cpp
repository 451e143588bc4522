#include "MapTestFixture.h"

#include "support/MapPipeline.h"

#include "framework/Utils/RecordingRandom.h"
#include "platform/tilegrid/TileGrid.h"
#include "tasks/exploration/RoadTile.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration::Testing {
namespace {

namespace Engine = Brasswick::Engine;

constexpr std::uint32_t kSeed = 8288;
constexpr int kRooms = 6;

std::string Text(glm::vec3 v)
{
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

// All a built map shows, as text, so two builds compare line by line.
std::vector<std::string> Describe(const Map& map, int draws)
{
    std::vector<std::string> lines{"draws " + std::to_string(draws), "bounds " + Text(map.bounds.Min()) + Text(map.bounds.Max())};
    for (const RoomTile* room : map.GetRoomTiles()) {
        const auto& data = *room->GetRoomTileData();
        std::ostringstream line;
        line << room->GetGameObject()->Name() << " shape " << (data.roomShape ? data.roomShape->name : std::string("none")) << " cells "
             << room->GetGridPositions().size() << " doors " << room->doors.size();
        lines.push_back(line.str());
    }
    for (const RoomConnection* road : map.GetRoomConnections()) {
        std::ostringstream line;
        line << "road";
        for (const RoadTile* tile : road->GetRoadTiles(road->GetRoom1())) {
            line << " " << tile->GetGameObject()->Name() << " " << static_cast<int>(tile->type) << "@"
                 << std::lround(tile->GetGameObject()->GetTransform().LocalEulerAngles().y);
        }
        lines.push_back(line.str());
    }
    int tiles = 0;
    for (const Engine::GameObject* floor : Children(map.ContainerFloor())) {
        tiles += floor->Name().rfind("GridTile_", 0) == 0;
        if (floor->Name().rfind("Bridge", 0) == 0) lines.push_back(floor->Name() + " " + Text(floor->GetTransform().Position()));
    }
    lines.push_back("floor tiles " + std::to_string(tiles));
    return lines;
}

// What: the map the mission's generation builds from one seed.
// Actions: build a six-room map twice from the same seed, with the same floor pattern.
// End state: both builds built, with the same rooms, shapes, roads, pieces, floor and draws.
TEST_F(MapTest, OneSeedAndOneFloorPatternBuildOneMap)
{
    std::vector<std::vector<std::string>> builds;
    for (int run = 0; run < 2; ++run) {
        for (Engine::GameObject* root : Children(parent)) Engine::GameObject::DestroyImmediate(root);
        Brasswick::Utils::Testing::ScopedRandom random(kSeed);
        MapPipeline::BuiltMap built = MapPipeline::Build(kSeed, kRooms, MapPipeline::TiledSample(*library, 64), parent);
        ASSERT_TRUE(built.built);
        ASSERT_EQ(built.map->GetRoomTiles().size(), static_cast<std::size_t>(kRooms));
        ASSERT_GE(built.map->GetRoomConnections().size(), static_cast<std::size_t>(kRooms - 1));
        builds.push_back(Describe(*built.map, random.Draws()));
    }
    EXPECT_EQ(builds[0], builds[1]);
}

// What: the path grid once a generated map is laid.
// Actions: build the six-room map of the fixed seed.
// End state: room and road cells unwalkable; each room's ring costs 2, every other cell 1;
// every road tile stands on its cell under the road container, named by it.
TEST_F(MapTest, ALaidMapWallsItsRoomsAndRoadsAndPricesTheRings)
{
    Brasswick::Utils::Testing::ScopedRandom random(kSeed);
    MapPipeline::BuiltMap built = MapPipeline::Build(kSeed, kRooms, MapPipeline::TiledSample(*library, 64), parent);
    ASSERT_TRUE(built.built);
    const Map& map = *built.map;
    std::vector<glm::ivec2> roomCells;
    std::vector<glm::ivec2> ring;
    std::vector<glm::ivec2> roadCells;
    for (const RoomTile* room : map.GetRoomTiles()) {
        for (const glm::vec2& cell : room->GetGridPositions()) roomCells.emplace_back(cell);
        for (const auto& around : room->GetAroundTiles()) ring.emplace_back(around->position);
    }
    for (const RoomConnection* road : map.GetRoomConnections()) {
        for (const RoadTile* tile : road->GetRoadTiles(road->GetRoom1())) {
            const glm::vec2 cell = tile->GetPosition();
            roadCells.emplace_back(cell);
            const Engine::GameObject* object = tile->GetGameObject();
            EXPECT_EQ(object->Parent(), map.ContainerConnection());
            EXPECT_EQ(object->GetTransform().Position(), glm::vec3(map.offset.x + cell.x, 0.0f, cell.y + map.offset.y));
            std::ostringstream name;
            name << " (" << cell.x << ", " << cell.y << ")";
            EXPECT_NE(object->Name().find(name.str()), std::string::npos) << object->Name();
        }
    }
    ASSERT_FALSE(roadCells.empty());
    const auto has = [](const std::vector<glm::ivec2>& cells, glm::ivec2 cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    for (int x = 0; x < map.width; ++x) {
        for (int y = 0; y < map.height; ++y) {
            const glm::ivec2 cell(x, y);
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            const bool walled = has(roomCells, cell) || has(roadCells, cell);
            EXPECT_EQ(map.grid->IsWalkable(x, y), !walled);
            if (has(roomCells, cell)) continue;
            EXPECT_EQ(map.grid->Price(x, y), has(ring, cell) ? 2 : 1);
        }
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration::Testing
