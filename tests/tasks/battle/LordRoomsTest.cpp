// The shipped lord missions: each lord's mission, as the story library names it, is its sector's
// boss mission, leads to that lord's boss room and is offered once three missions of the sector
// are done; the room's scene places that lord.

#include "BattleRoadFixture.h"

#include "entities/StoryLibrary.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/MissionObjective.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/TaskSethnarAfterTimeline.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/RoomData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace LordRoomsTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Exploration::DungeonEvent;
using Cindral::Dungeon::Exploration::Room;
using Cindral::Dungeon::Exploration::RoomData;
using Search = Cindral::Config::SearchINodeDestroyableFactory;

struct LordRoom {
    const char* lord;
    const char* scene;
    Room::TILESET tileset;
    std::shared_ptr<Cindral::Hub::Mission> E::StoryLibrary::*mission;
    std::shared_ptr<RoomData> E::StoryLibrary::*room;
    // Whether the room's search finds its lord.
    bool (*placed)();
    // The room plays an opening cutscene and puts its lord back on the grid after it.
    bool opening;
};

class LordRoomsTest : public BattleRoadFixture, public ::testing::WithParamInterface<LordRoom> {
protected:
    const char* SceneName() const override { return GetParam().scene; }
    Placement Cells() const override { return {{2, 9}, {3, 10}, {16, 17}, {18, 17}}; }
    void TearDown() override
    {
        Cindral::Saves::SaveManager::Unload();
        BattleRoadFixture::TearDown();
    }
};

// What is tested: one lord per row, its mission and its boss room as shipped.
// Actions: the lord's boss room staged as a battle; its mission read from the story library; a
//   campaign given two, then three, finished missions of the lord's sector.
// Expected: the mission is its sector's boss mission; its objective's one event is a fight held
//   in the library's boss room of that lord, whose scene is the room staged and places the lord
//   (Sethnar's room with its opening and the task that puts Sethnar back on the grid after it);
//   the mission is not offered after two missions of the sector, and is after three.
TEST_P(LordRoomsTest, TheLordsMissionLeadsToItsRoomAndOpensAfterThreeOfItsSector)
{
    const LordRoom& row = GetParam();
    const auto* library = E::StoryLibrary::Instance();
    ASSERT_NE(library, nullptr);
    const std::shared_ptr<Cindral::Hub::Mission> mission = library->*row.mission;
    const std::shared_ptr<RoomData> bossRoom = library->*row.room;
    ASSERT_NE(mission, nullptr) << "the story library names " << row.lord << "'s mission";
    ASSERT_NE(bossRoom, nullptr);
    EXPECT_TRUE(mission->isSectorBoss);
    EXPECT_EQ(mission->tileset, row.tileset);

    ASSERT_NE(mission->primaryObjective, nullptr);
    const auto& events = mission->primaryObjective->GetEvents();
    ASSERT_EQ(events.size(), 1u);
    const std::shared_ptr<DungeonEvent> fight = events.front();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->type, DungeonEvent::TYPE::FIGHT);
    EXPECT_TRUE(fight->constrainRoom);
    EXPECT_EQ(fight->roomData, bossRoom) << "the fight is held in " << row.lord << "'s boss room";
    EXPECT_EQ(bossRoom->GetSceneName(), row.scene);
    EXPECT_EQ(bossRoom->tileset, row.tileset);
    EXPECT_EQ(room->roomData, bossRoom) << "the scene's room is the boss room";
    EXPECT_TRUE(row.placed()) << row.lord << " stands in its room";
    EXPECT_EQ(room->timelineStart.Get() != nullptr, row.opening);
    EXPECT_EQ(std::dynamic_pointer_cast<Cindral::Dungeon::Battle::Tasks::TaskSethnarAfterTimeline>(room->afterTimelineStart) != nullptr,
              row.opening);

    auto campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
    Cindral::Saves::SaveManager::Set(campaign);
    auto& story = *campaign->dataStarhold->story;
    for (int done = 0; done < 3; ++done) {
        EXPECT_FALSE(story.IsMissionAvailable(mission)) << "with " << done << " missions of the sector done";
        auto earlier = std::make_shared<Cindral::Hub::Mission>();
        earlier->tileset = row.tileset;
        story.AddMissionDone(nullptr, earlier, Cindral::Hub::MissionData::MISSION_STATE::SUCCESS);
    }
    EXPECT_TRUE(story.IsMissionAvailable(mission)) << "with three missions of the sector done";
}

INSTANTIATE_TEST_SUITE_P(
    Lords, LordRoomsTest,
    ::testing::Values(
        LordRoom{"Sethnar", "Sethnar_Boss", Room::TILESET::SETHNAR, &E::StoryLibrary::lordSethnarMission,
                 &E::StoryLibrary::bossSethnarFight, [] { return Search::GetNodeLordSethnar() != nullptr; }, true},
        LordRoom{"Morkhal", "Morkhal_Boss", Room::TILESET::MORKHAL, &E::StoryLibrary::lordMorkhalMission,
                 &E::StoryLibrary::bossMorkhalFight, [] { return Search::GetNodeLordMorkhal() != nullptr; }, false},
        LordRoom{"Tirzhel", "Tirzhel_Boss", Room::TILESET::TIRZHEL, &E::StoryLibrary::lordTirzhelMission,
                 &E::StoryLibrary::bossTirzhelFight, [] { return Search::GetNodeLordTirzhel() != nullptr; }, false},
        LordRoom{"Ashbarad", "Ashbarad_Boss", Room::TILESET::ASHBARAD, &E::StoryLibrary::lordAshbaradMission,
                 &E::StoryLibrary::bossAshbaradFight, [] { return Search::GetNodeLordAshbarad() != nullptr; }, false},
        LordRoom{"Quthran", "Quthran_Boss", Room::TILESET::QUTHRAN, &E::StoryLibrary::lordQuthranMission,
                 &E::StoryLibrary::bossQuthranFight, [] { return Search::GetNodeLordQuthran() != nullptr; }, false}),
    [](const ::testing::TestParamInfo<LordRoom>& info) { return std::string(info.param.lord); });

} // namespace
} // namespace LordRoomsTests
