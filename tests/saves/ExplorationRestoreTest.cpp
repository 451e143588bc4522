#include "MissionRestoreFixture.h"

#include "entities/Forgewright.h"
#include "entities/IEntityCindral.h"
#include "entities/INodePlayable.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonMap.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveDataStarhold.h"
#include "tasks/exploration/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"

#include <gtest/gtest.h>

namespace SaveTests {
namespace {

using namespace Cindral::Dungeon::Exploration;

// What: a mission saved in exploration with an event open comes back from its slot.
// Actions: save, forget the mission, load the slot into a fresh state, run the mission's first task.
// End state: the idle exploration in the saved room, with its sides, squad, state, map and event.
TEST_F(MissionRestoreTest, AnExplorationSaveResumesInTheSavedRoomWithItsEventOpen)
{
    SaveMission();
    ForgetMission();
    LoadSlot();
    ASSERT_TRUE(Restore());
    EXPECT_FALSE(DungeonManager::isLoadingSave);

    // Sides, in registry order, each with its saved record.
    ASSERT_EQ(DungeonManager::players.size(), 2u);
    auto* side = DungeonManager::GetCindral();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->GetNodePlayerData()->resourceData, 7);
    EXPECT_EQ(side->GetNodePlayerData()->room, glm::vec2(30.0f, 10.0f));

    // The squad: both commanders spawned with their saved identity, parked far away and hidden.
    ASSERT_EQ(DungeonManager::GetAllCindralPlayable().size(), 2u);
    for (auto* unit : DungeonManager::GetAllCindralPlayable()) {
        auto* object = unit->Get()->GetGameObject();
        EXPECT_FALSE(object->ActiveSelf()) << unit->GetName();
        EXPECT_EQ(object->GetTransform().Position(), glm::vec3(10000.0f));
    }

    // The mission's state.
    EXPECT_EQ(DungeonManager::mission, testMission);
    ASSERT_NE(DungeonManager::dungeonAwakeGauge, nullptr);
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), 12);
    ASSERT_EQ(DungeonManager::GetModifiers().size(), 1u);
    ASSERT_EQ(DungeonManager::canticles.size(), 2u);
    ASSERT_TRUE(DungeonManager::canticlesUsed.has_value());
    EXPECT_EQ(DungeonManager::canticlesUsed->size(), 1u);
    EXPECT_EQ(campaign->dataStarhold->currentDeployment, campaign->dataDungeon->state->deployment);
    ASSERT_NE(DungeonManager::cinematic, nullptr);
    EXPECT_EQ(DungeonManager::cinematic->data, campaign->dataDungeon->state->cinematicData);

    // The map: three rooms holding their saved records, two roads, the start room, the event.
    ASSERT_NE(DungeonManager::map, nullptr);
    const auto& rooms = DungeonManager::map->GetRoomTiles();
    ASSERT_EQ(rooms.size(), 3u);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_EQ(rooms[i]->GetRoomTileData(), campaign->dataDungeon->map->rooms[i]);
        EXPECT_EQ(rooms[i]->RefreshEventCount(), 1);
    }
    EXPECT_EQ(DungeonManager::map->GetRoomConnections().size(), 2u);
    EXPECT_EQ(DungeonManager::map->GetStartRoom(), rooms[0]);
    ASSERT_NE(DungeonManager::dungeonEvent, nullptr);
    EXPECT_EQ(DungeonManager::dungeonEvent->GetData(), campaign->dataDungeon->state->dungeonEventData);
    EXPECT_TRUE(DungeonManager::dungeonEvent->GetIsStarted());
    EXPECT_EQ(DungeonManager::map->GenerateFloorCount(), 1);
    ASSERT_EQ(DungeonManager::dungeonEventActionVictory.size(), 1u);

    EXPECT_EQ(Notes({"TaskExploStart ", "StepExplorationFmodMusicStart", "TaskExploLaunchBattle"}),
              (std::vector<std::string>{"TaskExploStart 30 10 idle", "StepExplorationFmodMusicStart"}));
}

} // namespace
} // namespace SaveTests
