#include "GenerationFixture.h"

#include "support/LaneReader.h"
#include "support/MapPipeline.h"
#include "support/RunRoutine.h"

#include "hub/MissionData.h"
#include "localization/I2LocalizationManager.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskExploSetupEvents.h"
#include "tasks/exploration/TaskExploShowMissionTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration::Testing {
namespace {

using Tasks::TaskExploSetupEvents;

class EventPlacementTest : public GenerationFixture {
protected:
    // The rooms and roads of a seeded room graph, set up (not laid), as the mission's map.
    Map& SetUpMap(int rooms, std::uint32_t seed = 11)
    {
        ClearMap();
        Brasswick::Engine::Random::InitState(seed);
        graph = MapPipeline::Graph(rooms);
        EXPECT_NE(graph, nullptr);
        MapPipeline::SetUpMap setUp = MapPipeline::Setup(*graph, container);
        EXPECT_TRUE(setUp.setUp);
        DungeonManager::map = std::move(setUp.map);
        return *DungeonManager::map;
    }

    // A map of rooms set up at those world points (grid and world coincide).
    Map& HandMap(const std::vector<glm::vec2>& points)
    {
        ClearMap();
        Brasswick::Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(40.0f, 40.0f, 0.0f));
        DungeonManager::map = std::make_unique<Map>(container, bounds);
        for (glm::vec2 point : points) {
            EXPECT_NE(DungeonManager::map->SetupRoom(point.x, point.y, content.Named<RoomShape>("RoomShape_Single")), nullptr);
        }
        return *DungeonManager::map;
    }

    // The previous map's objects first, then the map they point at.
    void ClearMap()
    {
        while (container->ChildCount() > 0) Brasswick::Engine::GameObject::DestroyImmediate(container->GetChild(0));
        DungeonManager::map.reset();
    }

    std::shared_ptr<TaskExploSetupEvents> Place(const std::shared_ptr<Hub::Mission>& mission, int additionalFights,
                                                int extraFights)
    {
        auto task = std::make_shared<TaskExploSetupEvents>(mission, DungeonManager::map.get(), additionalFights, extraFights);
        EXPECT_GE(Run(task), 0);
        return task;
    }

    // The rooms whose event is one of the pool's.
    int RoomsHolding(const std::vector<std::shared_ptr<DungeonEvent>>& pool) const
    {
        int count = 0;
        for (const RoomTile* room : DungeonManager::map->GetRoomTiles()) {
            const auto& event = room->GetRoomTileData()->dungeonEvent;
            count += event && std::find(pool.begin(), pool.end(), event) != pool.end();
        }
        return count;
    }

    std::unique_ptr<Brasswick::DelaunayDungeon::DelaunayGeneration> graph;
};

// What: the start room's choice among rooms at equal distance from the centre of their box.
// Actions: three hand-laid maps; the start room search on each.
// End state: the farthest room holds the start event and is the map's start room; on a tie
// the first in map order wins.
TEST_F(EventPlacementTest, StartRoomIsFarthestFromTheBoxCentreFirstOnATie)
{
    const struct {
        const char* layout;
        std::vector<glm::vec2> rooms;
        std::size_t start;
    } cases[] = {
        {"two corners tie: the first", {{5, 5}, {6, 5}, {20, 5}}, 0},
        {"a corner over two edge middles", {{15, 10}, {20, 20}, {10, 15}}, 1},
        {"a tie after a nearer first room", {{6, 5}, {5, 5}, {30, 5}}, 1},
    };
    UseMission("Mission_GenFights");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.layout);
        Map& map = HandMap(test.rooms);
        TaskExploSetupEvents task(DungeonManager::mission, &map, 0, 0);
        auto routine = task.FindStartRoom();
        RunRoutine(routine, app);
        ASSERT_FALSE(task.Failed()) << task.GetCause();
        RoomTile* expected = map.GetRoomTiles()[test.start];
        EXPECT_EQ(task.GetStartRoom(), expected);
        EXPECT_EQ(map.GetStartRoom(), expected);
        EXPECT_EQ(expected->GetRoomTileData()->dungeonEvent, config->startEvents.front());
        for (const RoomTile* room : map.GetRoomTiles()) {
            if (room != expected) EXPECT_EQ(room->GetRoomTileData()->dungeonEvent, nullptr);
        }
    }
}

// What: the fights a mission gets from its additional and extra fights.
// Actions: place the events of each mission on a set-up map.
// End state: as many rooms hold a fight of the pool as the mission's count allows, and the
// placement succeeds even when the rooms run out.
TEST_F(EventPlacementTest, FightsFollowTheMissionsCount)
{
    const struct {
        const char* mission;
        int additionalFights;
        int extraFights;
        int rooms;
        int fights;
    } cases[] = {
        // 1 + 1 - 1 objective fight, 2 automatic, 1 extra.
        {"Mission_GenFights", 1, 1, 12, 4},
        {"Mission_GenFightsLimited", 1, 1, 12, 3},
        // 0 + 1 - 2 objective fights is raised to 0: the automatic ones only.
        {"Mission_GenFightsHeavy", 0, 0, 12, 2},
        {"Mission_GenFightsBoss", 1, 1, 12, 0},
        {"Mission_GenFightsTutorial", 1, 1, 12, 0},
        // Eleven asked, four rooms left after the start and the objective.
        {"Mission_GenFights", 1, 8, 6, 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.mission) + " over " + std::to_string(test.rooms) + " rooms");
        auto mission = UseMission(test.mission);
        SetUpMap(test.rooms);
        auto task = Place(mission, test.additionalFights, test.extraFights);
        ASSERT_FALSE(task->Failed()) << task->GetCause();
        EXPECT_EQ(RoomsHolding(config->fightEvents), test.fights);
        EXPECT_EQ(task->GetPlacedFights(), test.fights);
    }
}

// What: glyph events and their glyphs against the campaign's countdown, and the campaign
// settings that leave custom and glyph events out.
// Actions: place a twenty-room mission's events at several countdowns and settings.
// End state: each glyph event holds distinct glyphs available at the countdown, as many as it
// asks or every candidate when fewer; custom and glyph events only when their setting is on.
TEST_F(EventPlacementTest, GlyphAndCustomEventsFollowTheCampaign)
{
    const struct {
        int countdown;
        bool narrative;
        bool glyph;
    } cases[] = {{0, true, true}, {60, true, true}, {60, false, true}, {0, true, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE("countdown " + std::to_string(test.countdown) + (test.narrative ? "" : ", narrative off") +
                     (test.glyph ? "" : ", glyphs off"));
        Story().OverallVexilCountdown(test.countdown);
        Settings().NarrativeEvent(test.narrative);
        Settings().GlyphEvent(test.glyph);
        const float level = static_cast<float>(Story().GetClampedOverallVexilCountdown());
        int candidates = 0;
        for (const auto& glyph : config->glyphs) candidates += glyph->percentAvailable <= level;

        auto mission = UseMission("Mission_GenTwenty");
        SetUpMap(20);
        auto task = Place(mission, 0, 0);
        ASSERT_FALSE(task->Failed()) << task->GetCause();
        EXPECT_EQ(RoomsHolding(mission->customEvents), test.narrative ? 2 : 0);
        EXPECT_EQ(RoomsHolding(config->glyphEvents), test.glyph ? mission->minGlyphEvents : 0);
        for (const RoomTile* room : DungeonManager::map->GetRoomTiles()) {
            const auto& data = *room->GetRoomTileData();
            if (!data.dungeonEvent || data.dungeonEvent->type != DungeonEvent::TYPE::GLYPH) {
                EXPECT_TRUE(data.glyphs->empty());
                continue;
            }
            std::set<std::shared_ptr<Glyph>> distinct(data.glyphs->begin(), data.glyphs->end());
            EXPECT_EQ(distinct.size(), data.glyphs->size());
            EXPECT_EQ(static_cast<int>(data.glyphs->size()), std::min(data.dungeonEvent->nbGlyphs, candidates));
            for (const auto& glyph : *data.glyphs) EXPECT_LE(glyph->percentAvailable, level) << glyph->name;
        }
    }
}

// What: a pool that draws no event.
// Actions: empty one pool of the configuration, then place a mission's events.
// End state: no start event fails the placement for good; no fight or glyph event only stops
// that kind, and the placement succeeds.
TEST_F(EventPlacementTest, AnEmptyPoolFailsOnlyTheStart)
{
    const struct {
        const char* pool;
        std::function<void(DungeonEventConfig&)> empty;
        bool fails;
    } cases[] = {
        {"start events", [](DungeonEventConfig& c) { c.startEvents.clear(); }, true},
        {"fight events", [](DungeonEventConfig& c) { c.fightEvents.clear(); }, false},
        {"glyph events", [](DungeonEventConfig& c) { c.glyphEvents.clear(); }, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.pool);
        const auto starts = config->startEvents;
        const auto fights = config->fightEvents;
        const auto glyphEvents = config->glyphEvents;
        const auto& pools = config;
        test.empty(*pools);
        auto mission = UseMission("Mission_GenTwenty");
        SetUpMap(20);
        auto task = Place(mission, 1, 1);
        EXPECT_EQ(task->Failed(), test.fails) << task->GetCause();
        EXPECT_EQ(task->IsUnfixable(), test.fails);
        if (test.fails) {
            EXPECT_NE(task->GetCause().find("startEvents"), std::string::npos) << task->GetCause();
            EXPECT_EQ(DungeonManager::map->GetStartRoom(), nullptr);
        } else {
            EXPECT_EQ(RoomsHolding(pools->fightEvents), pools->fightEvents.empty() ? 0 : task->GetPlacedFights());
            EXPECT_EQ(RoomsHolding(pools->glyphEvents), pools->glyphEvents.empty() ? 0 : mission->minGlyphEvents);
        }
        config->startEvents = starts;
        config->fightEvents = fights;
        config->glyphEvents = glyphEvents;
    }
}

// What: the door events of the roads.
// Actions: place a mission's events on a twelve-room map.
// End state: every road holds exactly two opened-door events, one leading each way.
TEST_F(EventPlacementTest, EveryRoadGetsOneDoorEachWay)
{
    auto mission = UseMission("Mission_GenFights");
    Map& map = SetUpMap(12);
    auto task = Place(mission, 0, 0);
    ASSERT_FALSE(task->Failed()) << task->GetCause();
    ASSERT_FALSE(map.GetRoomConnections().empty());
    for (const RoomConnection* road : map.GetRoomConnections()) {
        ASSERT_EQ(road->events.size(), 2u);
        const auto out = road->GetEvents(road->GetRoom1());
        const auto back = road->GetEvents(road->GetRoom2());
        ASSERT_EQ(out.size(), 1u);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(out.front()->end, road->GetRoom2());
        EXPECT_EQ(back.front()->end, road->GetRoom1());
        EXPECT_EQ(out.front()->dungeonEvent, config->openedDoorEvent);
        EXPECT_EQ(back.front()->dungeonEvent, config->openedDoorEvent);
    }
}

// What: the mission's title banner.
// Actions: show the title with no mission done, then with two done.
// End state: the banner gets the translated name and the mission's number in the campaign.
TEST_F(EventPlacementTest, MissionTitleShowsTheMissionsNumber)
{
    auto mission = UseMission("Mission_Sethnar_01");
    const std::string title = Boot::I2LocalizationManager::TranslateAndFormat(mission->missionName);
    for (const int done : {0, 2}) {
        while (static_cast<int>(Story().missionsDone.size()) < done) Story().missionsDone.push_back(std::make_shared<Hub::MissionData>());
        LaneReader lanes;
        ASSERT_TRUE(lanes.Run(app, std::make_shared<Tasks::TaskExploShowMissionTitle>()));
        EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepExplorationShowMission"}),
                  std::vector<std::string>{"StepExplorationShowMission " + title + " " + std::to_string(done + 1)});
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration::Testing
