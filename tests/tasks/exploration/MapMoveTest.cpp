#include "MapMoveFixture.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/StepInputContext.h"
#include "blackbox/StepWait.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "framework/Libraries/ExplorationLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "saves/SaveDataStarholdSettings.h"
#include "tasks/exploration/NodeDungeonEventDoor.h"
#include "tasks/exploration/RoadTile.h"
#include "tasks/exploration/TaskDungeonAwakeIncrease.h"
#include "tasks/exploration/TaskMapEventRefresh.h"
#include "tasks/exploration/TaskMapGoToRoom.h"
#include "tasks/exploration/TaskMapPointerAdd.h"
#include "tasks/exploration/TaskMapPointerRefresh.h"
#include "tasks/exploration/TaskMapRoomDisplay.h"
#include "tasks/exploration/TaskMapRoomHide.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "timelines/StepExplorationShowMission.h"
#include "timelines/StepNodeDungeonPointerMove.h"
#include "timelines/StepRoadTileBlur.h"
#include "timelines/StepRoadTileFocus.h"
#include "timelines/StepRoomTileShow.h"
#include "timelines/StepUIDungeonEventTriggerHide.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/NodeDungeonPointerPreview.h"
#include "ui/StoryManager.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputContextExploIdle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

using Brasswick::Engine::LogType;
using Cindral::Dungeon::Exploration::NodeDungeonEventDefault;
using Cindral::Dungeon::Exploration::NodeDungeonEventDoor;
using Cindral::Dungeon::Exploration::RoadTile;
using Cindral::Dungeon::Exploration::Tasks::TaskDungeonAwakeIncrease;
using Cindral::Dungeon::Exploration::Tasks::TaskMapEventRefresh;
using Cindral::Dungeon::Exploration::Tasks::TaskMapGoToRoom;
using Cindral::Dungeon::Exploration::Tasks::TaskMapPointerAdd;
using Cindral::Dungeon::Exploration::Tasks::TaskMapPointerRefresh;
using Cindral::Dungeon::Exploration::Tasks::TaskMapRoomDisplay;
using Cindral::Dungeon::Exploration::Tasks::TaskMapRoomHide;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Dungeon::Blackbox::Steps::StepWait;
namespace Timelines = Cindral::Dungeon::Timelines;

bool DoorsOn(const Cindral::Dungeon::Exploration::RoomTile& room)
{
    if (room.doors.empty()) return false;
    return std::all_of(room.doors.begin(), room.doors.end(), [](const auto& door) { return door.Get() && door.Get()->ActiveSelf(); });
}

// Two rooms on one row joined from the first's right side to the second's left side; the squad
// stands in the first, which it has visited.
class MapWalkTest : public MapMoveFixture {
protected:
    void Lay(float secondX)
    {
        start = Room(2.0f, 5.0f);
        target = Room(secondX, 5.0f);
        road = Road(start, DIRECTION::RIGHT, target, DIRECTION::LEFT);
        Doors();
        Record().room = start->GetPosition();
        Record().visitedRooms = {start->GetPosition()};
    }

    RoomTile* start = nullptr;
    RoomTile* target = nullptr;
    RoomConnection* road = nullptr;
};

// What: the squad's walk along the road into a new room.
// Actions: four pointers in the start room (one on the start cell, two beside it at the same
// distance, one farther); go to the second room.
// Expected: nearest first, map order among equals; the i-th on lane 100000 + i, after a wait of
// 0.2 x i, at speed 3, along the road's cells but its own, ending on a spot of its own in the
// target room, which its record names; the road lit; rooms not choosable while they walk; the
// side in the new room afterwards, and rooms choosable again.
TEST_F(MapWalkTest, PointersWalkNearestFirstEachOnItsLaneToItsOwnSpot)
{
    Lay(9.0f);
    NodeDungeonPointer* far = Pointer("far", {2.0f, 7.0f});
    NodeDungeonPointer* onStart = Pointer("on start", {2.0f, 5.0f});
    NodeDungeonPointer* above = Pointer("above", {2.0f, 6.0f});
    NodeDungeonPointer* below = Pointer("below", {2.0f, 4.0f});
    const std::vector<NodeDungeonPointer*> order{onStart, above, below, far};
    const std::vector<glm::vec2> path = road->GetPath(start, true);
    ASSERT_GE(path.size(), 4u);
    ASSERT_EQ(path.front(), start->GetPosition()) << "the walk starts from the room's own cell";
    std::vector<glm::vec2> owns;
    for (NodeDungeonPointer* pointer : order) owns.push_back(pointer->data->position);

    ASSERT_TRUE(RunKept(std::make_shared<TaskMapGoToRoom>(map, target->GetPosition(), false)));

    const auto moves = Kept<Timelines::StepNodeDungeonPointerMove>();
    const auto waits = Kept<StepWait>();
    ASSERT_EQ(moves.size(), 4u);
    std::set<std::pair<float, float>> arrivals;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto [move, lane] = moves[static_cast<std::size_t>(i)];
        EXPECT_EQ(move->GetItem().Get(), order[static_cast<std::size_t>(i)]);
        EXPECT_EQ(static_cast<int>(lane), 100000 + i);
        EXPECT_EQ(move->GetSpeed(), 3.0f);
        std::vector<glm::vec3> expected;
        for (const glm::vec2 cell : path) {
            if (cell != owns[static_cast<std::size_t>(i)]) expected.push_back(map->GridToWorld(cell.x, cell.y, 0.0f));
        }
        const std::vector<glm::vec3>& walked = move->GetPath();
        ASSERT_EQ(walked.size(), expected.size() + 1);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), walked.begin()));
        arrivals.insert({walked.back().x, walked.back().z});
        EXPECT_EQ(order[static_cast<std::size_t>(i)]->data->position, target->GetPosition());
        const auto wait = std::find_if(waits.begin(), waits.end(), [&](const auto& entry) { return entry.second == lane; });
        ASSERT_NE(wait, waits.end());
        EXPECT_FLOAT_EQ(wait->first->GetSeconds(), 0.2f * static_cast<float>(i));
    }
    EXPECT_EQ(arrivals.size(), 4u) << "each pointer ends on a spot of its own";

    std::set<RoadTile*> lit;
    for (const auto& [focus, lane] : Kept<Timelines::StepRoadTileFocus>()) lit.insert(focus->GetTile());
    for (RoadTile* piece : road->roadTiles) EXPECT_TRUE(lit.count(piece)) << "the walked road is lit";
    EXPECT_FALSE(NodeDungeonPointer::isMoving);
    EXPECT_EQ(Record().room, target->GetPosition());
    EXPECT_TRUE(Record().HasVisited(target->GetPosition()));
}

// What: the walk's state: rooms are locked from the walk to the room change; the gauge is raised
// after the rest and before the room changes.
TEST_F(MapWalkTest, RoomsAreLockedDuringTheWalkAndTheRaiseComesAfterTheRestBeforeTheRoomChange)
{
    Lay(9.0f);
    Pointer("pointer", {2.0f, 5.0f});
    bool lockedWhileWalking = false;
    bool resting = false;
    bool restBeforeRaise = false;
    bool roomUnchangedAtRaise = false;
    TimelineRecorder recorder([&](const TimelineRecorder::Step& step, LAYER) {
        if (dynamic_cast<Timelines::StepNodeDungeonPointerMove*>(step.get())) lockedWhileWalking = NodeDungeonPointer::isMoving;
        // The rest takes the idle input context when it becomes the main task.
        if (dynamic_cast<Cindral::Dungeon::Blackbox::Steps::StepInputContext<Cindral::Dungeon::UI::InputContextExploIdle>*>(step.get())) {
            resting = true;
        }
    });
    Brasswick::Delegates::Delegate<int, int> raised([&](int, int) {
        recorder.Record();
        restBeforeRaise = resting;
        roomUnchangedAtRaise = Record().room == start->GetPosition();
    });
    TaskDungeonAwakeIncrease::OnAwakeIncrease.Add(raised);
    kept.clear();
    EXPECT_TRUE(recorder.Run(*app, std::make_shared<TaskMapGoToRoom>(map, target->GetPosition(), false), 3000));
    TaskDungeonAwakeIncrease::OnAwakeIncrease.Remove(raised);

    EXPECT_TRUE(lockedWhileWalking);
    EXPECT_TRUE(restBeforeRaise);
    EXPECT_TRUE(roomUnchangedAtRaise);
    EXPECT_FALSE(NodeDungeonPointer::isMoving);
}

// What: the awakening raise of a move: nothing for a room seen before, the campaign's room cost
// (2 unless changed) for a new one.
TEST_F(MapWalkTest, ANewRoomRaisesTheGaugeByTheCampaignsRoomCostAndAVisitedOneByNothing)
{
    struct Case {
        const char* name;
        bool visitedBefore;
        int roomCost;  // 0 leaves the campaign setting unset
        int raised;
    };
    const Case cases[] = {
        {"new room, default cost", false, 0, 2},
        {"new room, cost set to 3", false, 3, 3},
        {"room seen before", true, 3, 0},
    };
    Lay(9.0f);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        DungeonManager::dungeonAwakeGauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
        Record().room = start->GetPosition();
        Record().visitedRooms = {start->GetPosition()};
        if (row.visitedBefore) Record().visitedRooms.push_back(target->GetPosition());
        campaign->dataStarhold->settings = std::make_shared<Cindral::Saves::SaveDataStarholdSettings>();
        if (row.roomCost > 0) campaign->dataStarhold->settings->AwakeningRoom(row.roomCost);
        ASSERT_TRUE(RunKept(std::make_shared<TaskMapGoToRoom>(map, target->GetPosition(), false)));
        EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), row.raised);
    }
}

// What: the walking sound by road length, and the gamepad's camera move halfway before the walk.
TEST_F(MapWalkTest, TheWalkingSoundFollowsThePathLengthAndTheGamepadCentresHalfwayFirst)
{
    struct Case {
        const char* name;
        float secondX;
        bool gamepad;
        std::size_t pathSize;
        const char* sound;
    };
    const Case cases[] = {
        {"one-cell road", 4.0f, false, 3, "event:/UI/UI_EXPLORATION/M_EXPLO_MarcheForgewright_Courte"},
        {"two-cell road", 5.0f, true, 4, "event:/UI/UI_EXPLORATION/M_EXPLO_MarcheForgewright_Standart"},
        {"long road", 9.0f, false, 8, "event:/UI/UI_EXPLORATION/M_EXPLO_MarcheForgewright_Standart"},
    };
    const auto before = ControllerManager::GetControllerType();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Lay(row.secondX);
        Pointer("pointer", start->GetPosition());
        ASSERT_EQ(road->GetPath(start, true).size(), row.pathSize);
        ControllerManager::SetOverrideControllerType(row.gamepad ? ControllerManager::CONTROLLER_TYPE::GAMEPAD : before);
        DungeonManager::dungeonAwakeGauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
        ASSERT_TRUE(RunKept(std::make_shared<TaskMapGoToRoom>(map, target->GetPosition(), false)));
        const auto sounds = Kept<Cindral::Dungeon::Blackbox::Steps::StepFmodEventPlayOneShot>();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front().first->GetItem(), row.sound);

        const glm::vec3 halfway = 0.5f * (start->GetGameObject()->GetTransform().Position() +
                                          target->GetGameObject()->GetTransform().Position());
        const auto centres = Kept<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>();
        const bool centred = std::any_of(centres.begin(), centres.end(), [&](const auto& entry) {
            return entry.first->GetPosition() == halfway && entry.first->GetTolerance() == 0.0f;
        });
        EXPECT_EQ(centred, row.gamepad);
        if (row.gamepad) {
            EXPECT_LT(IndexOf<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>(),
                      IndexOf<Cindral::Dungeon::Blackbox::Steps::StepFmodEventPlayOneShot>())
                << "the camera moves before the walk starts";
        }
        // The next row lays its own map.
        DungeonManager::map = std::make_unique<Map>(nullptr, map->bounds, scene);
        map = DungeonManager::map.get();
    }
    ControllerManager::SetOverrideControllerType(before);
}

// What: a move into a room no road joins to the squad's room (a door event that content or a
// save got wrong).
// Expected: one error naming the event, the lock cleared, nothing hidden or moved, no raise.
TEST_F(MapWalkTest, AMoveToARoomNoRoadJoinsIsRefusedNamingTheEvent)
{
    Lay(9.0f);
    RoomTile* apart = Room(15.0f, 15.0f);
    Doors();
    NodeDungeonPointer* pointer = Pointer("pointer", {2.0f, 5.0f});
    NodeDungeonPointer::isMoving = true;

    ASSERT_TRUE(RunKept(std::make_shared<TaskMapGoToRoom>(map, apart->GetPosition(), false, "DungeonEvent_OpenedDoor")));

    EXPECT_EQ(log.Count(LogType::Error), 1) << log.Text();
    EXPECT_EQ(log.Count(LogType::Error, {"DungeonEvent_OpenedDoor", "refused"}), 1) << log.Text();
    EXPECT_FALSE(NodeDungeonPointer::isMoving);
    EXPECT_EQ(Record().room, start->GetPosition());
    EXPECT_EQ(pointer->data->position, glm::vec2(2.0f, 5.0f));
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), 0);
    EXPECT_TRUE(kept.empty()) << "nothing was hidden or shown";
}

// What: the start of a mission in its start room.
// Actions: go to the start room twice in one mission whose map has two lines.
// Expected: the first time, the lines and the title on the first interactive lane and the intro
// marked seen; never a raise; the second time no intro.
TEST_F(MapWalkTest, TheStartPlaysTheIntroOnceAndNeverRaisesTheGauge)
{
    Lay(9.0f);
    mission->mapDialog = {"Story/MapLine_01", "Story/MapLine_02"};
    Record().visitedRooms.clear();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(RunKept(std::make_shared<TaskMapGoToRoom>(map, start->GetPosition(), true)));
        const auto stories = Kept<Timelines::StepUIStoryMainShow>();
        const auto titles = Kept<Timelines::StepExplorationShowMission>();
        if (run == 0) {
            ASSERT_EQ(stories.size(), 1u);
            EXPECT_EQ(stories[0].second, LAYER::INTERACTIVE_1);
            ASSERT_EQ(stories[0].first->GetMessages().size(), 2u);
            EXPECT_EQ(stories[0].first->GetMessages()[1].text, "Story/MapLine_02");
            EXPECT_EQ(stories[0].first->GetMessages()[1].character, mission->missionGiver) << "told by the mission's giver";
            ASSERT_EQ(titles.size(), 1u);
            EXPECT_EQ(titles[0].second, LAYER::INTERACTIVE_1);
        } else {
            EXPECT_TRUE(stories.empty());
            EXPECT_TRUE(titles.empty());
        }
        EXPECT_TRUE(Record().missionIntroSeen);
        EXPECT_EQ(Record().room, start->GetPosition());
        EXPECT_EQ(Record().visitedRooms, std::vector<glm::vec2>{start->GetPosition()});
        EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), 0);
        EXPECT_TRUE(Kept<Timelines::StepNodeDungeonPointerMove>().empty());
    }
}

// Three rooms: the first joined to the second, the second to the third; the squad has seen the
// first two and stands in the second. The first holds a fight and a marker.
class MapDisplayTest : public MapMoveFixture {
protected:
    MapDisplayTest()
    {
        first = Room(2.0f, 5.0f);
        second = Room(9.0f, 5.0f);
        third = Room(9.0f, 12.0f);
        walked = Road(first, DIRECTION::RIGHT, second, DIRECTION::LEFT);
        ahead = Road(second, DIRECTION::TOP, third, DIRECTION::BOTTOM);
        Doors();
        fight = EventNode("Fight", Event("DungeonEvent_Fight"), first->GetPosition());
        first->AddNodeEvent(fight);
        Record().room = second->GetPosition();
        // Seen in this order; a visited position without a tile is skipped.
        Record().visitedRooms = {second->GetPosition(), glm::vec2(19.0f, 19.0f), first->GetPosition()};
    }

    RoomTile* first = nullptr;
    RoomTile* second = nullptr;
    RoomTile* third = nullptr;
    RoomConnection* walked = nullptr;
    RoomConnection* ahead = nullptr;
    NodeDungeonEventDefault* fight = nullptr;
};

// What: the map hidden around the target room.
// Expected: every other room hidden (doors off), the visited ones shown again with their markers
// hidden; a road drawn as walked only when both its rooms were seen.
TEST_F(MapDisplayTest, HidingShowsOnlyTheVisitedRoomsAndDrawsARoadWalkedWhenBothRoomsWereSeen)
{
    for (RoomTile* room : {first, second, third}) room->SetCurrent();
    const int firstRefreshes = first->RefreshEventCount();
    const int thirdRefreshes = third->RefreshEventCount();
    ASSERT_TRUE(RunKept(std::make_shared<TaskMapRoomHide>(map, second->GetPosition())));

    EXPECT_FALSE(DoorsOn(*first));
    EXPECT_FALSE(DoorsOn(*third));
    EXPECT_TRUE(DoorsOn(*second)) << "the target is not hidden";
    EXPECT_EQ(first->RefreshEventCount(), firstRefreshes + 1) << "visited: shown again";
    EXPECT_EQ(third->RefreshEventCount(), thirdRefreshes) << "not visited";
    const auto triggers = Kept<Timelines::StepUIDungeonEventTriggerHide>();
    EXPECT_EQ(triggers.size(), 1u) << "the first room's marker";

    const auto blurs = Kept<Timelines::StepRoadTileBlur>();
    EXPECT_EQ(blurs.size(), walked->roadTiles.size() + ahead->roadTiles.size());
    for (const auto& [blur, lane] : blurs) {
        const bool onWalked = std::count(walked->roadTiles.begin(), walked->roadTiles.end(), blur->GetTile()) > 0;
        EXPECT_EQ(blur->IsVisited(), onWalked);
    }
}

// What: the visited rooms shown after a move.
// Expected: in the order seen; the current room's doors on and all its roads lit; a 1 s hold
// after the room with a fight; then the event markers refreshed.
TEST_F(MapDisplayTest, TheDisplayShowsVisitedRoomsInOrderLightsTheCurrentRoadsAndHoldsOnFights)
{
    for (RoomTile* room : {first, second, third}) room->Hide();
    fight->GetSceneObject()->SetActive(false);
    ASSERT_TRUE(RunKept(std::make_shared<TaskMapRoomDisplay>(map, second->GetPosition())));

    std::vector<RoomTile*> shown;
    for (const auto& [show, lane] : Kept<Timelines::StepRoomTileShow>()) shown.push_back(show->GetTile());
    EXPECT_EQ(shown, (std::vector<RoomTile*>{second, first}));
    EXPECT_TRUE(DoorsOn(*second));
    EXPECT_FALSE(DoorsOn(*first));
    std::set<RoadTile*> lit;
    for (const auto& [focus, lane] : Kept<Timelines::StepRoadTileFocus>()) lit.insert(focus->GetTile());
    EXPECT_EQ(lit.size(), walked->roadTiles.size() + ahead->roadTiles.size());

    const auto waits = Kept<StepWait>();
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0].first->GetSeconds(), 1.0f);
    int firstShown = -1;
    int held = -1;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        auto* show = dynamic_cast<Timelines::StepRoomTileShow*>(kept[i].first.get());
        if (show && show->GetTile() == first) firstShown = static_cast<int>(i);
        if (kept[i].first.get() == waits[0].first) held = static_cast<int>(i);
    }
    EXPECT_GT(held, firstShown) << "the hold follows the fight room";
    EXPECT_TRUE(fight->GetSceneObject()->ActiveSelf()) << "then the event markers refreshed: the visited room's fight shows";
}

// What: the event markers after a move: doors in the squad's room only; other events of visited
// rooms unless ended; nothing in a room not seen.
TEST_F(MapDisplayTest, TheRefreshShowsDoorsOnlyInTheCurrentRoomAndOtherEventsUnlessEnded)
{
    struct Marker {
        const char* name;
        bool door;
        RoomTile* room;
        bool ended;
        bool shown;
    };
    const Marker markers[] = {
        {"door of the current room", true, second, false, true},
        {"door of a visited room", true, first, false, false},
        {"event of the current room", false, second, false, true},
        {"event of a visited room", false, first, false, true},
        {"ended event of a visited room", false, first, true, false},
        {"event of a room not seen", false, third, false, false},
    };
    std::vector<Brasswick::Engine::GameObject*> objects;
    for (const Marker& marker : markers) {
        Cindral::Dungeon::Entities::INodeDungeonEvent* node = nullptr;
        if (marker.door) {
            auto* door = EventNode<NodeDungeonEventDoor>(marker.name, Event("DungeonEvent_OpenedDoor"), marker.room->GetPosition());
            door->Setup(marker.room->GetPosition(), marker.room == second ? third->GetPosition() : second->GetPosition());
            marker.room->AddNodeEventDoor(door);
            node = door;
        } else {
            auto* event = EventNode(marker.name, Event("DungeonEvent_Generic"), marker.room->GetPosition());
            marker.room->AddNodeEvent(event);
            node = event;
        }
        node->SetIsEnded(marker.ended);
        objects.push_back(node->GetSceneObject());
    }
    ASSERT_TRUE(RunKept(std::make_shared<TaskMapEventRefresh>(map)));
    for (std::size_t i = 0; i < std::size(markers); ++i) {
        EXPECT_EQ(objects[i]->ActiveSelf(), markers[i].shown) << markers[i].name;
    }
    EXPECT_TRUE(fight->GetSceneObject()->ActiveSelf()) << "the first room's fight is still to come";
}

// Commanders for the pointers: a node with or without a renderer, alive or dead.
class MapPointerTest : public MapMoveFixture {
protected:
    MapPointerTest()
    {
        room = Room(2.0f, 5.0f);
        auto* library = scene->CreateGameObject("ExplorationLibrary")->AddComponent<Brasswick::Libraries::ExplorationLibrary>();
        library->hudForgewrightPreview = "Map/ForgewrightPreview";
        library->hudForgewrightPreviewMaterial = "Map/FigurePreview";
    }

    Cindral::Dungeon::Entities::NodeForgewright* Commander(const std::string& name, bool renderer = true, bool dead = false)
    {
        auto* object = scene->CreateGameObject(name);
        object->AddComponent<Cindral::Dungeon::Entities::Node>();
        if (renderer) object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        auto* unit = object->AddComponent<Cindral::Dungeon::Entities::NodeForgewright>();
        auto definition = std::make_shared<Cindral::Dungeon::Entities::ForgewrightDataBase>();
        definition->life = Cindral::Dungeon::Entities::EntityLife(10, 0, 0);
        definition->life.hp = 10;
        definitions.push_back(definition);
        unit->Record().Setup(nullptr, definition, Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        if (dead) unit->Record().GetLife()->hp = 0;
        return unit;
    }

    std::shared_ptr<TaskMapPointerAdd> Add(Cindral::Dungeon::Entities::INodeControllable* commander,
                                           glm::vec2 at = {2.0f, 5.0f})
    {
        auto task = std::make_shared<TaskMapPointerAdd>(map, at, "Map/PointerSquad", commander);
        EXPECT_TRUE(RunKept(task));
        return task;
    }

    RoomTile* room = nullptr;
    std::vector<std::shared_ptr<Cindral::Dungeon::Entities::ForgewrightDataBase>> definitions;
};

// What: a commander's pointer made in a room.
// Expected: under the room tile, standing for the commander, registered with the map on a cell
// of the room; a commander with a renderer gets the figure at (0, 0.5, 0), scale 10, shown with
// the library's material; one without gets none.
TEST_F(MapPointerTest, APointerIsMadeInItsRoomWithAFigureOnlyForACommanderWithARenderer)
{
    for (const bool renderer : {true, false}) {
        SCOPED_TRACE(renderer ? "with a renderer" : "without a renderer");
        auto* commander = Commander(renderer ? "Aldren" : "Maelis", renderer);
        NodeDungeonPointer* pointer = Add(commander)->GetPointer();
        ASSERT_NE(pointer, nullptr);
        EXPECT_EQ(pointer->GetGameObject()->Parent(), room->GetGameObject());
        EXPECT_EQ(pointer->nodeControllable, commander);
        EXPECT_EQ(map->GetCindralPointers().back(), pointer);
        EXPECT_EQ(pointer->data->position, room->GetPosition());
        auto* preview = pointer->GetGameObject()->GetComponentInChildren<Cindral::Dungeon::UI::NodeDungeonPointerPreview>(true);
        ASSERT_EQ(preview != nullptr, renderer);
        if (!preview) continue;
        EXPECT_EQ(preview->GetTransform()->LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
        EXPECT_EQ(preview->GetTransform()->LocalScale(), glm::vec3(10.0f));
        EXPECT_EQ(preview->shownMaterial, "Map/FigurePreview");
    }
    // The pointer template's animators log their own content errors in this world.
    EXPECT_EQ(log.Count(LogType::Warning, {"[TaskMapPointerAdd]"}), 0) << log.Text();
}

// What: which pointers show: at most four living commanders in map order; the dead hidden;
// pointers without a commander left alone.
TEST_F(MapPointerTest, AtMostFourLivingCommandersShowAndTheDeadAreHidden)
{
    struct Entry {
        const char* name;
        bool commander;
        bool dead;
    };
    const Entry entries[] = {{"first", true, false},  {"dead", true, true},     {"nobody", false, false},
                             {"second", true, false}, {"third", true, false},   {"fourth", true, false},
                             {"fifth", true, false}};
    std::vector<NodeDungeonPointer*> pointers;
    for (const Entry& entry : entries) {
        NodeDungeonPointer* pointer = Pointer(entry.name, room->GetPosition());
        if (entry.commander) pointer->nodeControllable = Commander(std::string("unit ") + entry.name, true, entry.dead);
        pointers.push_back(pointer);
    }
    ASSERT_TRUE(RunKept(std::make_shared<TaskMapPointerRefresh>(map)));

    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    for (const auto& [step, lane] : Kept<Cindral::Dungeon::Blackbox::Steps::StepGameObjectShow>()) shown.push_back(step->GetItem().Get()->Name());
    for (const auto& [step, lane] : Kept<Cindral::Dungeon::Blackbox::Steps::StepGameObjectHide>()) hidden.push_back(step->GetItem().Get()->Name());
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third", "fourth"}));
    EXPECT_EQ(hidden, (std::vector<std::string>{"dead", "fifth"}));
}

// What: missing pieces: no map for each task, no room tile or commander for a pointer.
// Expected: one warning each, nothing made, the task ended.
TEST_F(MapPointerTest, MissingMapTileOrCommanderEndsTheTaskWithOneWarning)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask>()> task;
    };
    auto* commander = Commander("Aldren");
    const Case cases[] = {
        {"move without a map", [] { return std::make_shared<TaskMapGoToRoom>(nullptr, glm::vec2(2.0f, 5.0f), false); }},
        {"start without a map", [] { return std::make_shared<TaskMapGoToRoom>(nullptr, glm::vec2(2.0f, 5.0f), true); }},
        {"event refresh without a map", [] { return std::make_shared<TaskMapEventRefresh>(nullptr); }},
        {"pointer refresh without a map", [] { return std::make_shared<TaskMapPointerRefresh>(nullptr); }},
        {"pointer without a map",
         [&] { return std::make_shared<TaskMapPointerAdd>(nullptr, glm::vec2(2.0f, 5.0f), "Map/PointerSquad", commander); }},
        {"pointer in no room",
         [&] { return std::make_shared<TaskMapPointerAdd>(map, glm::vec2(15.0f, 15.0f), "Map/PointerSquad", commander); }},
        {"pointer for nobody",
         [&] { return std::make_shared<TaskMapPointerAdd>(map, glm::vec2(2.0f, 5.0f), "Map/PointerSquad", nullptr); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        log.entries.clear();
        EXPECT_TRUE(RunKept(row.task()));
        EXPECT_EQ(log.Count(LogType::Warning), 1) << log.Text();
        EXPECT_EQ(log.Count(LogType::Error), 0) << log.Text();
        EXPECT_TRUE(map->GetCindralPointers().empty());
    }
}

} // namespace
