#include "GenerationFixture.h"

#include "support/MapPipeline.h"

#include "framework/Utils/RecordingRandom.h"

#include "entities/INodeDungeonEvent.h"
#include "entities/INodeDungeonEventDoor.h"
#include "framework/DelaunayDungeon/Cell.h"
#include "framework/DelaunayDungeon/DelaunayGeneration.h"
#include "framework/DelaunayDungeon/Edge.h"
#include "framework/DelaunayDungeon/Vertex.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Time.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskExploCompleteSpecificsEventsCheckState.h"
#include "tasks/exploration/TaskExploGenerateDungeon.h"
#include "tasks/exploration/TaskExploGenerateRoom.h"
#include "tasks/exploration/TaskExploHideRooms.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration::Testing {
namespace {

using Brasswick::DelaunayDungeon::Edge;
using Brasswick::DelaunayDungeon::Vertex;
using Brasswick::Engine::GameObject;
using Tasks::TaskExploGenerateDungeon;

constexpr std::int32_t kSeed = 8288;

std::string Text(glm::vec2 v)
{
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ")";
    return text.str();
}

// An event object's name without its running number, which keeps counting across maps.
std::string Unnumbered(const std::string& name)
{
    const std::size_t blank = name.rfind(' ');
    return blank == std::string::npos ? name : name.substr(0, blank);
}

int Number(const std::string& name)
{
    const std::size_t blank = name.rfind(' ');
    return blank == std::string::npos ? -1 : std::stoi(name.substr(blank + 1));
}

std::vector<GameObject*> Children(const GameObject* object)
{
    std::vector<GameObject*> children;
    for (std::size_t i = 0; i < object->ChildCount(); ++i) children.push_back(object->GetChild(i));
    return children;
}

std::string Named(const std::shared_ptr<DungeonEvent>& event) { return event ? event->name : "none"; }

// All a generated map holds, as text, so two generations compare line by line.
std::vector<std::string> Describe(const Map& map, int draws)
{
    std::vector<std::string> lines{"draws " + std::to_string(draws),
                                   "bounds " + Text(map.bounds.Min()) + Text(map.bounds.Max())};
    for (const RoomTile* room : map.GetRoomTiles()) {
        const RoomTileData& data = *room->GetRoomTileData();
        std::ostringstream line;
        line << Text(room->GetPosition()) << " " << data.roomShape->name << " cells " << room->GetGridPositions().size()
             << " event " << Named(data.dungeonEvent) << " reveal " << data.revealEvent << " template "
             << static_cast<int>(data.roomTemplate) << " type " << static_cast<int>(data.roomType) << " range "
             << room->RoomPositionFromStart();
        for (const auto& glyph : *data.glyphs) line << " glyph " << glyph->name;
        for (const auto* node : data.nodeEvents) line << " node " << Unnumbered(node->GetSceneObject()->Name());
        for (const auto* door : data.nodeEventsDoor) {
            line << " door " << Unnumbered(door->GetSceneObject()->Name()) << Text(door->GetRoom1()) << Text(door->GetRoom2());
        }
        lines.push_back(line.str());
    }
    for (const RoomConnection* road : map.GetRoomConnections()) {
        std::ostringstream line;
        line << "road " << Text(road->GetRoom1()->GetPosition()) << static_cast<int>(road->GetRoom1Direction()) << " "
             << Text(road->GetRoom2()->GetPosition()) << static_cast<int>(road->GetRoom2Direction()) << " cells "
             << road->GetPath().size();
        for (const auto& door : road->events) line << " " << Text(door.start->GetPosition()) << ">" << Text(door.end->GetPosition());
        lines.push_back(line.str());
    }
    int holes = 0;
    for (int x = 0; x < map.width; ++x) {
        for (int y = 0; y < map.height; ++y) holes += map.IsHole(x, y);
    }
    lines.push_back("holes " + std::to_string(holes) + " floor objects " + std::to_string(map.ContainerFloor()->ChildCount()));
    lines.push_back("start " + (map.GetStartRoom() ? Text(map.GetStartRoom()->GetPosition()) : std::string("none")));
    return lines;
}

class DungeonGenerationTest : public GenerationFixture {
protected:
    // The previous map's objects first, then the map they point at.
    void ClearMap()
    {
        while (container->ChildCount() > 0) GameObject::DestroyImmediate(container->GetChild(0));
        DungeonManager::map.reset();
    }

    // Generates the mission's map with draws from a counting source at that seed (the task
    // itself then seeds nothing); the draws taken are kept in `draws`.
    // With `seeded` the task is given the seed as well (for the floor's own draws) and lays a
    // synthesised floor; otherwise it lays the map library's sample repeated.
    std::shared_ptr<TaskExploGenerateDungeon> Generate(const char* mission, std::uint32_t seed, bool seeded = false)
    {
        ClearMap();
        UseMission(mission);
        Brasswick::Utils::Testing::ScopedRandom random(seed);
        auto task = seeded ? std::make_shared<TaskExploGenerateDungeon>(static_cast<std::int32_t>(seed))
                           : std::make_shared<TaskExploGenerateDungeon>();
        if (!seeded) task->SetFloorPattern(MapPipeline::TiledSample(*Brasswick::Libraries::MapLibrary::Instance(), 64));
        EXPECT_GE(Run(task), 0) << mission << " seed " << seed << " did not end";
        draws = random.Draws();
        return task;
    }

    int draws = 0;
};

// What: how many rooms a mission's room graph is asked for.
// Actions: count for each mission, campaign setting and fight count.
// End state: the mission's rooms less the events left out, raised to the objective's minimum,
// plus the fights (clamped when the mission limits them).
TEST_F(DungeonGenerationTest, RoomCountFollowsTheMissionAndTheCampaign)
{
    const struct {
        const char* mission;
        bool narrative;
        bool glyph;
        int additionalFights;
        int extraFights;
        int rooms;
    } cases[] = {
        // 8 - 2 custom - 1 glyph, over the minimum of 3 objective events + 1.
        {"Mission_GenCounts", false, false, 0, 0, 5},
        {"Mission_GenCounts", false, false, 1, 1, 7},
        {"Mission_GenCountsLimited", false, false, 1, 1, 6},
        {"Mission_GenCounts", true, true, 0, 0, 8},
        // 3 - 2 custom is raised to the minimum 2.
        {"Mission_GenSmall", false, true, 0, 0, 2},
        // An objective listing no event asks for one room at least.
        {"Mission_GenBareObjective", true, true, 0, 0, 1},
        {"Mission_GenNoExtraFights", true, true, 2, 1, 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.mission) + " fights " + std::to_string(test.additionalFights) + "+" +
                     std::to_string(test.extraFights) + (test.narrative ? "" : " narrative off") + (test.glyph ? "" : " glyph off"));
        auto mission = content.Named<Hub::Mission>(test.mission);
        ASSERT_NE(mission, nullptr);
        const auto count = TaskExploGenerateDungeon::CountRooms(*mission, test.additionalFights, test.extraFights,
                                                                test.narrative, test.glyph);
        EXPECT_EQ(count.nbRooms, test.rooms);
    }
}

// What: the generator's sides as the room tiles number them.
// Actions: map each side, and a value outside the four.
// End state: mapped by name; anything else is TOP.
TEST_F(DungeonGenerationTest, SidesAreMappedByName)
{
    using Side = RoomAroundTile::DIRECTION;
    const struct {
        Vertex::DIRECTION from;
        Side to;
    } cases[] = {{Vertex::DIRECTION::TOP, Side::TOP},
                 {Vertex::DIRECTION::LEFT, Side::LEFT},
                 {Vertex::DIRECTION::RIGHT, Side::RIGHT},
                 {Vertex::DIRECTION::BOTTOM, Side::BOTTOM},
                 {static_cast<Vertex::DIRECTION>(7), Side::TOP}};
    for (const auto& test : cases) {
        EXPECT_EQ(TaskExploGenerateDungeon::GetDirection(test.from), test.to) << static_cast<int>(test.from);
    }
}

// What: one seed and one content set give one map.
// Actions: generate the same mission twice from the same seed, its floor synthesised.
// End state: equal rooms, shapes, events, glyphs, reveals, roads in order, doors, floor holes
// and draws;
// the room graph had as many cells as the mission asks, and the map as many rooms.
TEST_F(DungeonGenerationTest, OneSeedGivesOneMap)
{
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        // Seeded by the task too, with no floor pattern given: the floor is synthesised.
        auto task = Generate("Mission_Sethnar_01", kSeed, true);
        ASSERT_FALSE(task->HasFailed()) << task->GetError();
        const auto& map = *DungeonManager::map;
        EXPECT_EQ(map.GetRoomTiles().size(), task->GetGeneration()->GetCells().size());
        runs.push_back(Describe(map, draws));
        runs.back().push_back("attempts " + std::to_string(task->GetAttempts()));
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// What: the shipped missions' own events are met in their tombs.
// Actions: generate each shipped mission of the first sector from a few seeds.
// End state: every event the mission names for itself stands in a room of its map.
TEST_F(DungeonGenerationTest, EachShippedMissionPlacesItsOwnEvents)
{
    for (const char* name : {"Mission_Sethnar_01", "Mission_Sethnar_02"}) {
        const auto mission = content.Named<Hub::Mission>(name);
        ASSERT_NE(mission, nullptr) << name;
        ASSERT_FALSE(mission->customEvents.empty()) << name;
        for (const std::uint32_t seed : {kSeed, kSeed + 1, kSeed + 2}) {
            SCOPED_TRACE(testing::Message() << name << " seed " << seed);
            auto task = Generate(name, seed, true);
            ASSERT_FALSE(task->HasFailed()) << task->GetError();
            for (const auto& own : mission->customEvents) {
                const auto events = DungeonManager::map->GetAllEvents();
                const bool placed = std::any_of(events.begin(), events.end(),
                                                [&](auto* node) { return node->GetDungeonEvent() == own; });
                EXPECT_TRUE(placed) << own->name;
            }
        }
    }
}

// What: each lord's mission leads to that lord's boss room.
// Actions: generate the five lords' missions from a few seeds each.
// End state: the mission's one objective fight stands in a room of its map, and that room is
//            given the lord's boss room, the room its battle is fought in.
TEST_F(DungeonGenerationTest, EachLordsMissionHoldsItsFightInTheLordsRoom)
{
    const struct {
        const char* mission;
        const char* room;
    } lords[] = {{"Mission_Sethnar_Boss", "Sethnar_Boss"},
                 {"Mission_Morkhal_Boss", "Morkhal_Boss"},
                 {"Mission_Tirzhel_Boss", "Tirzhel_Boss"},
                 {"Mission_Ashbarad_Boss", "Ashbarad_Boss"},
                 {"Mission_Quthran_Boss", "Quthran_Boss"},
                 {"Mission_Velkhor_Final", "Velkhor_Boss"}};
    for (const auto& lord : lords) {
        const auto mission = content.Named<Hub::Mission>(lord.mission);
        const auto bossRoom = content.Named<RoomData>(lord.room);
        ASSERT_TRUE(mission && bossRoom) << lord.mission;
        ASSERT_EQ(mission->primaryObjective->GetEvents().size(), 1u) << lord.mission;
        const auto fight = mission->primaryObjective->GetEvents().front();
        for (const std::uint32_t seed : {kSeed, kSeed + 1, kSeed + 2}) {
            SCOPED_TRACE(testing::Message() << lord.mission << " seed " << seed);
            auto task = Generate(lord.mission, seed, true);
            ASSERT_FALSE(task->HasFailed()) << task->GetError();
            std::vector<std::string> held;
            for (const RoomTile* room : DungeonManager::map->GetRoomTiles()) {
                const auto data = room->GetRoomTileData();
                if (data && data->dungeonEvent == fight) held.push_back(data->roomData ? data->roomData->name : "(no room)");
            }
            EXPECT_EQ(held, std::vector<std::string>{lord.room});
        }
    }
}

// What: where a windowed game's frame budget cuts the generation into frames never changes the
//       map.
// Actions: generate one seed headless, where it runs whole in one advance, then again with the
//          budget read in real time, so that it waits for the next frame wherever it runs out.
// End state: both maps agree line by line, and the second one took more than one frame.
TEST_F(DungeonGenerationTest, OneSeedGivesOneMapWhereverItsFramesFall)
{
    auto whole = Generate("Mission_GenTwenty", kSeed, true);
    ASSERT_FALSE(whole->HasFailed()) << whole->GetError();
    const std::vector<std::string> expected = Describe(*DungeonManager::map, draws);

    struct RealTime {
        RealTime() { Brasswick::Engine::FrameClock::SetRealTimeWhenHeadless(true); }
        ~RealTime() { Brasswick::Engine::FrameClock::SetRealTimeWhenHeadless(false); }
    } realTime;
    const std::int64_t start = Brasswick::Engine::Time::FrameCount();
    auto cut = Generate("Mission_GenTwenty", kSeed, true);
    ASSERT_FALSE(cut->HasFailed()) << cut->GetError();
    EXPECT_GT(Brasswick::Engine::Time::FrameCount() - start, 1);
    EXPECT_EQ(Describe(*DungeonManager::map, draws), expected);
}

// What: the same, through an attempt that failed and was thrown away.
// Actions: find a seed whose first attempt fails for a tight mission, then generate from it
// twice, then once more with the task seeding the generator itself.
// End state: all three runs agree, and only the last attempt's map hangs below the container.
TEST_F(DungeonGenerationTest, OneSeedGivesOneMapAfterAFailedAttempt)
{
    std::optional<std::uint32_t> found;
    for (std::uint32_t seed = 1; seed <= 100 && !found; ++seed) {
        auto task = Generate("Mission_GenTight", seed);
        if (!task->HasFailed() && task->GetAttempts() > 1) found = seed;
    }
    ASSERT_TRUE(found) << "no seed in 1..100 failed a first attempt";
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        auto task = Generate("Mission_GenTight", *found);
        ASSERT_FALSE(task->HasFailed()) << task->GetError();
        EXPECT_GT(task->GetAttempts(), 1);
        runs.push_back(Describe(*DungeonManager::map, draws));
        app.Tick();
        const Map& map = *DungeonManager::map;
        EXPECT_EQ(Children(container), (std::vector<GameObject*>{map.ContainerFloor(), map.ContainerRoom(),
                                                                  map.ContainerConnection(), map.ContainerEvent()}));
        EXPECT_EQ(map.ContainerRoom()->ChildCount(), map.GetRoomTiles().size());
    }
    EXPECT_EQ(runs[0], runs[1]);

    // Seeded by the task itself, the retries go on with the same draws instead of starting
    // the seed over (which would fail the same way every time).
    ClearMap();
    auto seeded = std::make_shared<TaskExploGenerateDungeon>(static_cast<std::int32_t>(*found));
    seeded->SetFloorPattern(MapPipeline::TiledSample(*Brasswick::Libraries::MapLibrary::Instance(), 64));
    ASSERT_GE(Run(seeded), 0);
    ASSERT_FALSE(seeded->HasFailed()) << seeded->GetError();
    // Every line but the draws, which no recording source counted this time.
    const std::vector<std::string> seededRun = Describe(*DungeonManager::map, 0);
    EXPECT_EQ(std::vector<std::string>(seededRun.begin() + 1, seededRun.end()),
              std::vector<std::string>(runs[0].begin() + 1, runs[0].end()));
}

// What: the map's bounds and the order its roads are laid in.
// Actions: generate a mission's map.
// End state: the bounds are the cells' box (origin included) widened by 10; the roads follow
// the generator's connections shortest first, equal lengths in the generator's order.
TEST_F(DungeonGenerationTest, BoundsAndRoadOrderFollowTheRoomGraph)
{
    auto task = Generate("Mission_GenTwenty", kSeed);
    ASSERT_FALSE(task->HasFailed()) << task->GetError();
    const auto& generation = *task->GetGeneration();
    const Map& map = *DungeonManager::map;
    glm::vec2 min(0.0f);
    glm::vec2 max(0.0f);
    for (const auto& cell : generation.GetCells()) {
        min = glm::min(min, cell->position - glm::vec2(cell->sizeX, cell->sizeY));
        max = glm::max(max, cell->position + glm::vec2(cell->sizeX, cell->sizeY));
    }
    EXPECT_EQ(glm::vec2(map.bounds.Min()), min - 10.0f);
    EXPECT_EQ(glm::vec2(map.bounds.Max()), max + 10.0f);

    const glm::vec2 offset(map.offset.x, map.offset.y);
    const auto& edges = generation.GetConnectedEdges();
    ASSERT_EQ(map.GetRoomConnections().size(), edges.size());
    float lastLength = -1.0f;
    std::ptrdiff_t lastIndex = -1;
    bool tied = false;
    for (const RoomConnection* road : map.GetRoomConnections()) {
        const glm::vec2 from = road->GetRoom1()->GetPosition() + offset;
        const glm::vec2 to = road->GetRoom2()->GetPosition() + offset;
        const auto edge = std::find_if(edges.begin(), edges.end(), [&](const auto& e) {
            return e->GetNode0()->GetPosition() == from && e->GetNode1()->GetPosition() == to;
        });
        ASSERT_NE(edge, edges.end()) << Text(from) << " to " << Text(to);
        const float length = glm::distance(from, to);
        const std::ptrdiff_t index = edge - edges.begin();
        EXPECT_GE(length, lastLength);
        if (length == lastLength) {
            tied = true;
            EXPECT_GT(index, lastIndex) << "equal lengths keep the generator's order";
        }
        lastLength = length;
        lastIndex = index;
    }
    EXPECT_TRUE(tied) << "the map has no two roads of one length: the tie rule is not exercised";
}

// What: the room an event's constraints ask for.
// Actions: lay rooms holding events with different constraints.
// End state: only a constrained event with a battle room sets the room's data and template;
// a room type constraint stands on its own; other rooms are first-template fight rooms.
TEST_F(DungeonGenerationTest, OnlyConstrainedEventsShapeTheirRoom)
{
    const auto battleRoom = content.Named<RoomData>("Morkhal_Fight_01");
    using T = RoomTemplateData::TEMPLATE;
    const struct {
        const char* event;
        std::shared_ptr<RoomData> roomData;
        T roomTemplate;
        Room::TYPE roomType;
    } cases[] = {
        {"DungeonEvent_GenWardedVault", battleRoom, T::TEMPLATE_4, Room::TYPE::LORD},
        {"DungeonEvent_GenLooseTemplate", nullptr, T::TEMPLATE_1, Room::TYPE::FIGHT},
        {"DungeonEvent_GenHollowRoom", nullptr, T::TEMPLATE_1, Room::TYPE::FIGHT},
        {"DungeonEvent_GenBossHall", nullptr, T::TEMPLATE_1, Room::TYPE::BOSS},
        {nullptr, nullptr, T::TEMPLATE_1, Room::TYPE::FIGHT},
    };
    Brasswick::Engine::Bounds bounds;
    bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(40.0f, 12.0f, 0.0f));
    DungeonManager::map = std::make_unique<Map>(container, bounds);
    Map& map = *DungeonManager::map;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        RoomTile* room = map.SetupRoom(4.0f + 8.0f * static_cast<float>(i), 6.0f, content.Named<RoomShape>("RoomShape_Single"));
        ASSERT_NE(room, nullptr);
        if (cases[i].event) ASSERT_TRUE(room->AddEvent(Event(cases[i].event), nullptr));
    }
    auto task = std::make_shared<Tasks::TaskExploGenerateRoom>(&map);
    ASSERT_GE(Run(task), 0);
    EXPECT_FALSE(task->Failed());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].event ? cases[i].event : "no event");
        const RoomTileData& data = *map.GetRoomTiles()[i]->GetRoomTileData();
        EXPECT_EQ(data.roomData, cases[i].roomData);
        EXPECT_EQ(data.roomTemplate, cases[i].roomTemplate);
        EXPECT_EQ(data.roomType, cases[i].roomType);
    }
}

// What: the event objects a generation spawns.
// Actions: generate a twenty-room mission with every event kind.
// End state: rooms with glyphs spawn the glyph variant with those glyphs, others none; room
// and door objects are numbered by two running counters in spawn order; every road has one
// door object at each end that knows the room it is used from and the room it leads to.
TEST_F(DungeonGenerationTest, SpawnedEventsCarryGlyphsNumbersAndRooms)
{
    auto task = Generate("Mission_GenTwenty", kSeed);
    ASSERT_FALSE(task->HasFailed()) << task->GetError();
    const Map& map = *DungeonManager::map;
    std::vector<int> roomNumbers;
    std::vector<int> doorNumbers;
    int glyphRooms = 0;
    for (const RoomTile* room : map.GetRoomTiles()) {
        const RoomTileData& data = *room->GetRoomTileData();
        if (!data.dungeonEvent) {
            EXPECT_TRUE(data.nodeEvents.empty()) << Text(room->GetPosition());
        } else {
            ASSERT_EQ(data.nodeEvents.size(), 1u) << data.dungeonEvent->name;
            const auto* node = data.nodeEvents.front();
            EXPECT_EQ(node->GetDungeonEvent(), data.dungeonEvent);
            EXPECT_EQ(node->GetGlyphs(), *data.glyphs);
            glyphRooms += !data.glyphs->empty();
            roomNumbers.push_back(Number(node->GetSceneObject()->Name()));
        }
        ASSERT_EQ(data.nodeEventsDoor.size(), room->GetConnections().size());
        for (std::size_t i = 0; i < data.nodeEventsDoor.size(); ++i) {
            const auto* door = data.nodeEventsDoor[i];
            const RoomConnection* road = room->GetConnections()[i];
            const RoomTile* other = road->GetRoom1() == room ? road->GetRoom2() : road->GetRoom1();
            EXPECT_EQ(door->GetRoom1(), room->GetPosition());
            EXPECT_EQ(door->GetRoom2(), other->GetPosition());
            doorNumbers.push_back(Number(door->GetSceneObject()->Name()));
        }
    }
    EXPECT_EQ(glyphRooms, DungeonManager::mission->minGlyphEvents);
    for (const auto* numbers : {&roomNumbers, &doorNumbers}) {
        ASSERT_FALSE(numbers->empty());
        for (std::size_t i = 1; i < numbers->size(); ++i) EXPECT_EQ((*numbers)[i], (*numbers)[i - 1] + 1);
    }
}

// What: the rooms that show their event before the squad gets there.
// Actions: decide the reveals of one generated map for several mission values.
// End state: exactly min(value, revealable rooms) rooms show their event, all revealable.
TEST_F(DungeonGenerationTest, HiddenEventsRevealAsManyRoomsAsAsked)
{
    auto task = Generate("Mission_GenTwenty", kSeed);
    ASSERT_FALSE(task->HasFailed()) << task->GetError();
    Map& map = *DungeonManager::map;
    int revealable = 0;
    for (const RoomTile* room : map.GetRoomTiles()) revealable += room->CanReveal();
    ASSERT_GE(revealable, 2);
    for (const int asked : {0, 1, revealable, 99}) {
        SCOPED_TRACE("nbHiddenEvents " + std::to_string(asked));
        DungeonManager::mission->nbHiddenEvents = asked;
        ASSERT_GE(Run(std::make_shared<Tasks::TaskExploHideRooms>(&map)), 0);
        int shown = 0;
        for (const RoomTile* room : map.GetRoomTiles()) {
            if (!room->GetRoomTileData()->revealEvent) continue;
            ++shown;
            EXPECT_TRUE(room->CanReveal());
        }
        EXPECT_EQ(shown, std::min(asked, revealable));
    }
}

// What: where the complete-the-events objective stands.
// Actions: ask before a map exists, on a generated map, after its event ended, and for an
// objective whose events were never spawned.
// End state: IN_PROGRESS without a map and while a listed event is open, else SUCCESS.
TEST_F(DungeonGenerationTest, ObjectiveStateFollowsItsSpawnedEvents)
{
    auto mission = UseMission("Mission_GenTight");
    const auto objective = mission->primaryObjective->GetObjective();
    Tasks::TaskExploCompleteSpecificsEventsCheckState check(objective);
    EXPECT_EQ(check.GetState(), Objective::STATE::IN_PROGRESS);

    auto task = Generate("Mission_GenTight", kSeed);
    ASSERT_FALSE(task->HasFailed()) << task->GetError();
    std::vector<Entities::INodeDungeonEvent*> listed;
    for (auto* node : DungeonManager::map->GetAllEvents()) {
        const auto& events = objective->dungeonEvents;
        if (std::find(events.begin(), events.end(), node->GetDungeonEvent()) != events.end()) listed.push_back(node);
    }
    ASSERT_EQ(listed.size(), objective->dungeonEvents.size());
    EXPECT_EQ(check.GetState(), Objective::STATE::IN_PROGRESS);
    for (auto* node : listed) node->SetIsEnded(true);
    EXPECT_EQ(check.GetState(), Objective::STATE::SUCCESS);

    auto unspawned = std::make_shared<Hub::ObjectiveCompleteSpecificsEvents>();
    unspawned->dungeonEvents = {Event("DungeonEvent_GenBossHall")};
    EXPECT_EQ(Tasks::TaskExploCompleteSpecificsEventsCheckState(unspawned).GetState(), Objective::STATE::SUCCESS);
}

// What: content that can never be laid out.
// Actions: generate, from a seed, missions that no attempt can place, or that no attempt can
// fix at all.
// End state: the task ends failed after one attempt, or at the cap; the error names the
// mission, the seed, the attempts and the cause; no map and no map object is left.
TEST_F(DungeonGenerationTest, HopelessContentEndsWithANamedError)
{
    const struct {
        const char* mission;
        int attempts;
        const char* cause;
    } cases[] = {
        {"Mission_GenNoObjective", 1, "placement task"},
        {"Mission_GenBareObjective", 1, "room graph"},
        {"Mission_GenUnplaceable", TaskExploGenerateDungeon::kMaxAttempts, "DungeonEvent_NicheOffering"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mission);
        ClearMap();
        UseMission(test.mission);
        auto task = std::make_shared<TaskExploGenerateDungeon>(kSeed);
        ASSERT_GE(Run(task), 0);
        EXPECT_TRUE(task->HasFailed());
        EXPECT_EQ(task->GetAttempts(), test.attempts);
        const std::string& error = task->GetError();
        for (const std::string part : {std::string(test.mission), std::to_string(kSeed),
                                       std::to_string(test.attempts) + " attempt", std::string(test.cause)}) {
            EXPECT_NE(error.find(part), std::string::npos) << "'" << part << "' missing from: " << error;
        }
        app.Tick();
        EXPECT_EQ(DungeonManager::map, nullptr);
        EXPECT_EQ(container->ChildCount(), 0u);
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration::Testing
