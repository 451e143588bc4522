#include "MapTestFixture.h"

#include "tasks/exploration/BFSRoomTile.h"
#include "tasks/exploration/RoomTile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::Exploration::Testing {
namespace {

using DIRECTION = RoomAroundTile::DIRECTION;

// Five one-cell rooms: a at world (0, 0), b (10, 0), c (20, 0), d (0, 6) and e (20, 6); roads
// a-b, b-c, a-d and d-c (a loop of four), e alone.
class BFSRoomTileTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        if (HasFatalFailure()) return;
        map = MakeMap({-5.0f, -5.0f}, {30.0f, 15.0f});
        const glm::vec2 at[] = {{0, 0}, {10, 0}, {20, 0}, {0, 6}, {20, 6}};
        for (const glm::vec2& p : at) {
            rooms.push_back(map->SetupRoom(p.x, p.y, Shape(kSingleCell)));
            ASSERT_NE(rooms.back(), nullptr);
        }
        const int roads[][2] = {{0, 1}, {1, 2}, {0, 3}, {3, 2}};
        for (const auto& road : roads) {
            const glm::vec2 from = at[road[0]];
            const glm::vec2 to = at[road[1]];
            ASSERT_NE(map->SetupConnection(from.x, from.y, DIRECTION::RIGHT, to.x, to.y, DIRECTION::LEFT), nullptr);
        }
    }

    std::unique_ptr<Map> map;
    std::vector<RoomTile*> rooms;
};

// What: the flood's neighbours are a room's connected rooms, and each room is reached once, in
// the first layer that meets it.
// Actions: flood from a (with and without the start, with a layer limit and a distance limit).
// End state: the rooms reached, in order, with their layer, parent and distance travelled.
TEST_F(BFSRoomTileTest, ReachesTheConnectedRoomsLayerByLayer)
{
    RoomTile* a = rooms[0];
    RoomTile* b = rooms[1];
    RoomTile* c = rooms[2];
    RoomTile* d = rooms[3];
    EXPECT_EQ(a->GetBFSConnectedNodes(), (std::vector<RoomTile*>{b, d}));
    EXPECT_EQ(c->GetBFSConnectedNodes(), (std::vector<RoomTile*>{b, d}));
    EXPECT_TRUE(rooms[4]->GetBFSConnectedNodes().empty());

    const struct {
        const char* what;
        bool returnStart;
        std::optional<std::int32_t> range;
        std::optional<float> distance;
        std::vector<RoomTile*> reached;
    } cases[] = {
        {"everything reachable, the start first", true, std::nullopt, std::nullopt, {a, b, d, c}},
        {"without the start", false, std::nullopt, std::nullopt, {b, d, c}},
        {"one layer", true, 1, std::nullopt, {a, b, d}},
        // c lies 20 from a through b, about 26.9 through d.
        {"far enough for c through b only", true, std::nullopt, 20.0f, {a, b, d, c}},
        {"not far enough for c", true, std::nullopt, 15.0f, {a, b, d}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        BFSRoomTile flood(a);
        flood.returnStart = k.returnStart;
        flood.range = k.range;
        flood.distance = k.distance;
        flood.Calculate();
        EXPECT_EQ(flood.GetNodes(), k.reached);
        EXPECT_EQ(flood.GetAllNodes(), k.reached) << "a room occupies itself alone";
        EXPECT_FALSE(flood.Contains(rooms[4]));
        const auto layer = [&](RoomTile* room) { return flood.GetNodeData(room) ? flood.GetNodeData(room)->range : -1; };
        EXPECT_EQ(layer(a), k.returnStart ? 0 : -1);
        EXPECT_EQ(layer(b), 1);
        EXPECT_EQ(layer(d), 1);
        EXPECT_EQ(flood.GetNodeData(b)->parent, a);
        EXPECT_EQ(flood.GetNodeData(d)->parent, a);
        if (std::find(k.reached.begin(), k.reached.end(), c) == k.reached.end()) continue;
        const auto cData = flood.GetNodeData(c);
        EXPECT_EQ(cData->range, 2);
        if (k.distance) {
            // Measured between the rooms' world positions: the shorter way wins.
            EXPECT_FLOAT_EQ(flood.GetNodeData(b)->totalDistance, 10.0f);
            EXPECT_FLOAT_EQ(flood.GetNodeData(d)->totalDistance, 6.0f);
            EXPECT_EQ(cData->parent, b);
            EXPECT_FLOAT_EQ(cData->totalDistance, 20.0f);
        } else {
            EXPECT_TRUE(cData->parent == b || cData->parent == d);
            EXPECT_EQ(cData->parentData, flood.GetNodeData(cData->parent).get());
        }
    }
}

// What: the map's start room hands every reached room its flood record.
// Actions: start from b.
// End state: b at 0 without parent, a and c at 1 from b, d at 2; e, never reached, has no
// record and reads distance 0.
TEST_F(BFSRoomTileTest, TheStartRoomGivesEachReachedRoomItsRecord)
{
    map->SetStartRoom(rooms[1]);
    const struct {
        int room;
        int range;
        int parent;  // -1: none; -2: a or c
    } expected[] = {{0, 1, 1}, {1, 0, -1}, {2, 1, 1}, {3, 2, -2}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.room);
        const auto* record = rooms[static_cast<std::size_t>(e.room)]->GetBfsDataFromStart();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->node, rooms[static_cast<std::size_t>(e.room)]);
        EXPECT_EQ(record->range, e.range);
        EXPECT_EQ(rooms[static_cast<std::size_t>(e.room)]->RoomPositionFromStart(), e.range);
        EXPECT_EQ(record->parentData, nullptr) << "the parent's record belongs to the flood";
        if (e.parent == -1) {
            EXPECT_EQ(record->parent, nullptr);
        } else if (e.parent >= 0) {
            EXPECT_EQ(record->parent, rooms[static_cast<std::size_t>(e.parent)]);
        } else {
            EXPECT_TRUE(record->parent == rooms[0] || record->parent == rooms[2]) << "reached from a or c";
        }
    }
    EXPECT_EQ(rooms[4]->GetBfsDataFromStart(), nullptr);
    EXPECT_EQ(rooms[4]->RoomPositionFromStart(), 0);
    EXPECT_EQ(map->GetFarthestRoomPositionFromStart(), 2);
}

} // namespace
} // namespace Cindral::Dungeon::Exploration::Testing
