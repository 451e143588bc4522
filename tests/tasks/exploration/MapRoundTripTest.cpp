#include "saves/MissionRestoreFixture.h"

#include "support/MapPipeline.h"

#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonMap.h"

#include "entities/INodeDungeonEvent.h"
#include "entities/INodeDungeonEventDoor.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/RoadTile.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using namespace Cindral::Dungeon::Exploration;
namespace Engine = Brasswick::Engine;

std::string Text(glm::vec3 v)
{
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

std::string Text(glm::vec2 v)
{
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ")";
    return text.str();
}

// Everything of a map a restore must give back, as text; the floor is left out (drawn anew).
std::vector<std::string> Describe(const Map& map)
{
    std::vector<std::string> lines{"bounds " + Text(map.bounds.Min()) + Text(map.bounds.Max())};
    for (const RoomTile* room : map.GetRoomTiles()) {
        const RoomTileData& data = *room->GetRoomTileData();
        std::ostringstream line;
        line << room->GetGameObject()->Name() << " at " << Text(room->GetGameObject()->GetTransform().Position())
             << " position " << Text(data.position) << " base " << Text(data.basePosition) << " shape "
             << (data.roomShape ? data.roomShape->name : std::string("none")) << " data "
             << (data.roomData ? data.roomData->name : std::string("none")) << " template "
             << static_cast<int>(data.roomTemplate) << " type " << static_cast<int>(data.roomType) << " revealed "
             << data.revealEvent << " distance " << room->RoomPositionFromStart() << " cells "
             << room->GetGridPositions().size() << " doors " << room->doors.size();
        for (const auto* node : data.nodeEvents) {
            line << " node " << node->GetDungeonEvent()->name << " " << Text(node->GetSceneObject()->GetTransform().Position());
        }
        for (const auto* node : data.nodeEventsDoor) {
            line << " door " << node->GetDungeonEvent()->name << " " << Text(node->GetSceneObject()->GetTransform().Position())
                 << " " << Text(node->GetRoom());
        }
        lines.push_back(line.str());
    }
    for (const RoomConnection* road : map.GetRoomConnections()) {
        std::ostringstream line;
        line << "road " << Text(road->GetBaseStart()) << " " << static_cast<int>(road->GetRoom1Direction()) << " "
             << Text(road->GetBaseEnd()) << " " << static_cast<int>(road->GetRoom2Direction());
        for (const RoadTile* tile : road->GetRoadTiles(road->GetRoom1())) {
            line << " " << tile->GetGameObject()->Name() << " " << static_cast<int>(tile->type) << "@"
                 << std::lround(tile->GetGameObject()->GetTransform().LocalEulerAngles().y);
        }
        lines.push_back(line.str());
    }
    lines.push_back("start " + (map.GetStartRoom() ? map.GetStartRoom()->GetGameObject()->Name() : std::string("none")));
    lines.push_back("farthest " + std::to_string(map.GetFarthestRoomPositionFromStart()));
    return lines;
}

// The test mission with its map replaced by a generated one of six rooms: events in two rooms,
// a door event on the first road, the start room reached and the squad standing in it.
class MapRoundTripTest : public MissionRestoreTest {
protected:
    MapRoundTripTest()
    {
        for (const char* name : {"TestMapLibrary"}) {
            std::string error;
            EXPECT_NE(app->Scenes().LoadScene(name, Engine::LoadSceneMode::Additive, &error), nullptr) << error;
        }
        app->Scenes().SetActiveScene(missionScene);
    }

    // The restore made a cinematic of the mission's scene; the mission's clean leaves the
    // pointer, and the scene goes with this test.
    ~MapRoundTripTest() override { DungeonManager::cinematic = nullptr; }

    void ReplaceMap()
    {
        // The hand-made map goes, and the event in progress with it.
        DungeonManager::dungeonEvent = nullptr;
        eventNode = nullptr;
        entrance = hall = battleRoom = nullptr;
        DungeonManager::map.reset();
        GameObject* container = DungeonManager::mapContainer.Get();
        ASSERT_NE(container, nullptr);
        while (container->ChildCount()) GameObject::DestroyImmediate(container->GetChild(0));

        Brasswick::Engine::Random::InitState(8288);
        const auto graph = MapPipeline::Graph(6);
        ASSERT_NE(graph, nullptr);
        MapPipeline::SetUpMap built = MapPipeline::Setup(*graph, container);
        ASSERT_TRUE(built.setUp);
        DungeonManager::map = std::move(built.map);
        Map& map = *DungeonManager::map;
        ASSERT_TRUE(MapPipeline::Generate(map));

        const auto& rooms = map.GetRoomTiles();
        // A saved room must name its battle room.
        for (RoomTile* room : rooms) room->GetRoomTileData()->roomData = Asset<RoomData>("TestMission_Hall");
        auto empty = Asset<DungeonEvent>("DungeonEvent_Empty");
        auto glyph = Asset<DungeonEvent>("DungeonEvent_Glyph");
        auto door = Asset<DungeonEvent>("DungeonEvent_OpenedDoor");
        ASSERT_TRUE(empty && glyph && door);
        ASSERT_NE(map.AddEvent(empty, rooms[0]->GetPosition()), nullptr);
        ASSERT_NE(map.AddEventGlyph(glyph, {Asset<Glyph>("Glyph_Ember")}, rooms[2]->GetPosition()), nullptr);
        ASSERT_NE(map.AddEvent(empty, rooms[2]->GetPosition()), nullptr);
        RoomConnection* road = map.GetRoomConnections().front();
        RoomTile* from = road->GetRoom1();
        auto* doorNode = map.AddEventDoor(door, from->GetPosition(), road->GetFirstRoadDoorPosition(from));
        ASSERT_NE(doorNode, nullptr);
        doorNode->Setup(from->GetPosition(), road->GetRoom2()->GetPosition());
        rooms[1]->GetRoomTileData()->revealEvent = true;
        rooms[3]->GetRoomTileData()->roomTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_3;
        rooms[3]->GetRoomTileData()->roomType = Room::TYPE::LORD;
        rooms[3]->GetRoomTileData()->roomData = Asset<RoomData>("TestMissionRoom");
        map.SetStartRoom(rooms[0]);
        // The squad stands in the start room: visited, so its event is revealed.
        rooms[0]->GetRoomTileData()->revealEvent = true;
        DungeonManager::GetCindral()->GetNodePlayerData()->room = rooms[0]->GetPosition();
        DungeonManager::GetCindral()->GetNodePlayerData()->visitedRooms = {rooms[0]->GetPosition()};
    }
};

// What: a generated map with events, a door node and a reached start room is saved and restored.
// Actions: save the mission, forget it, load the slot and run the restore.
// End state: the same rooms (place, shape, data, template, type, reveal flag, nodes at their
// saved places), the same roads with their cells and pieces, the same start room and
// distances; the floor laid again.
TEST_F(MapRoundTripTest, ARestoredMapHasTheSavedRoomsRoadsAndStart)
{
    ReplaceMap();
    if (HasFatalFailure()) return;
    const std::vector<std::string> saved = Describe(*DungeonManager::map);
    ASSERT_GE(saved.size(), 6u);

    SaveMission();
    ForgetMission();
    LoadSlot();
    if (HasFatalFailure()) return;
    for (const auto& room : campaign->dataDungeon->map->rooms) {
        ASSERT_TRUE(room->nodeEvents.empty() && room->nodeEventsDoor.empty()) << "a loaded record holds no live nodes";
    }
    ASSERT_TRUE(Restore());

    ASSERT_NE(DungeonManager::map, nullptr);
    EXPECT_EQ(Describe(*DungeonManager::map), saved);
    EXPECT_GT(DungeonManager::map->ContainerFloor()->ChildCount(), 0u) << "the floor is laid anew";
}

} // namespace
} // namespace SaveTests
