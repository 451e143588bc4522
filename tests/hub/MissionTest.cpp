#include "support/DefinitionFolder.h"
#include "support/GameContent.h"

#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardData.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "tasks/exploration/DungeonEvent.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/exploration/RoomData.h"
#include "ui/Character.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Cindral::Hub {
namespace {

using TILESET = Dungeon::Exploration::Room::TILESET;

TEST(MissionTest, ShippedMissionsHoldTheirFieldsAndReferencesByIdentity)
{
    GameContent content;
    const auto final = content.Named<Mission>("Mission_Velkhor_Final");
    const auto morkhal = content.Named<Mission>("Mission_Morkhal_01");
    const auto sethnar = content.Named<Mission>("Mission_Sethnar_01");
    const auto giver = content.Named<UI::Character>("Character_Archivist");
    ASSERT_NE(final, nullptr);
    ASSERT_NE(morkhal, nullptr);
    ASSERT_NE(sethnar, nullptr);
    ASSERT_NE(giver, nullptr);

    EXPECT_EQ(final->missionName, "Missions/Mission_Velkhor_Final");
    EXPECT_EQ(final->missionGiver, giver);
    EXPECT_EQ(final->tileset, TILESET::VELKHOR);
    EXPECT_TRUE(final->isSectorBoss);
    EXPECT_FLOAT_EQ(final->vexilAwakeningRequirement, 62.5f);
    EXPECT_EQ(final->requiredMissions, std::vector<std::shared_ptr<Mission>>{morkhal});
    EXPECT_TRUE(final->additionalRequirements.empty());
    EXPECT_FALSE(final->IsMissionDlcSchismar());
    EXPECT_EQ(final->dlcSchismarRoomData, nullptr);
    EXPECT_EQ(final->cinematicPrefab, "Cinematics/VelkhorFinal");

    // The chain of requirements is made of the same assets.
    ASSERT_EQ(morkhal->requiredMissions.size(), 1u);
    EXPECT_EQ(morkhal->requiredMissions[0], sethnar);
    EXPECT_EQ(morkhal->tileset, TILESET::MORKHAL);
    EXPECT_FALSE(morkhal->isSectorBoss);
}

TEST(MissionTest, AbsentListsAndEmptyRequirementsLoadButUnknownTilesetsAndEndlessRequirementsDoNot)
{
    DefinitionFolder folder;
    const struct {
        const char* name;
        const char* fields;
        bool loads;
    } cases[] = {
        // The lists may be absent; requirements may hold empty entries.
        {"Sparse", R"("tileset": 3)", true},
        {"EmptyEntries", R"("tileset": 4, "additionalRequirements": [null, null])", true},
        {"BadTileset", R"("tileset": 8)", false},
        {"WideTileset", R"("tileset": 4294967298)", false},
        {"NaNRequirement", R"("tileset": 1, "vexilAwakeningRequirement": "NaN")", false},
        {"EndlessRequirement", R"("tileset": 1, "vexilAwakeningRequirement": "Infinity")", false},
    };
    for (const auto& c : cases) folder.Write("Mission", c.name, c.fields);
    const auto& result = folder.Load();
    auto& registry = folder.registry;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mission = registry.FindByName<Mission>(c.name);
        EXPECT_EQ(folder.ErrorNames(c.name), !c.loads);
        EXPECT_EQ(mission != nullptr, c.loads);
    }
    EXPECT_EQ(result.errors.size(), 4u);
    const auto sparse = registry.FindByName<Mission>("Sparse");
    ASSERT_NE(sparse, nullptr);
    EXPECT_TRUE(sparse->requiredMissions.empty());
    EXPECT_TRUE(sparse->additionalRequirements.empty());
    EXPECT_EQ(sparse->missionGiver, nullptr);
    const auto empties = registry.FindByName<Mission>("EmptyEntries");
    ASSERT_NE(empties, nullptr);
    ASSERT_EQ(empties->additionalRequirements.size(), 2u);
    EXPECT_EQ(empties->additionalRequirements[0], nullptr);
}

TEST(MissionTest, TheDifficultyIsTheOverrideElseFollowsTheNumberOfFights)
{
    using EventType = Dungeon::Exploration::DungeonEvent::TYPE;
    auto event = [](EventType type) {
        auto made = std::make_shared<Dungeon::Exploration::DungeonEvent>();
        made->type = type;
        return made;
    };
    Mission mission;
    EXPECT_EQ(mission.GetDifficulty(), -500) << "no objective: no fight";
    mission.primaryObjective = std::make_shared<MissionObjective>();
    mission.primaryObjective->completeSpecificsEvents = std::make_shared<ObjectiveCompleteSpecificsEvents>();
    auto& events = mission.primaryObjective->completeSpecificsEvents->dungeonEvents;
    const struct {
        int fights;
        int difficulty;
    } cases[] = {{0, -500}, {1, -250}, {2, 0}, {3, 250}, {4, 0}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fights);
        // Other events and empty entries never count.
        events = {event(EventType::GLYPH), nullptr};
        for (int i = 0; i < c.fights; ++i) events.push_back(event(EventType::FIGHT));
        EXPECT_EQ(mission.GetNbFights(), c.fights);
        EXPECT_EQ(mission.GetDifficulty(), c.difficulty);
    }
    mission.difficulty = 1000;
    EXPECT_EQ(mission.GetDifficulty(), 1000) << "whatever the fights";
    mission.difficulty = 0;
    EXPECT_EQ(mission.GetDifficulty(), 0) << "an override of zero is an override";
}

TEST(MissionTest, TheEnemyKindsShownJoinTheAddedKindsAndTheSpawnKindsUnlessHidden)
{
    GameContent content;
    const auto spawn = content.Named<Dungeon::Exploration::RandomSpawnConfig>("SpawnConfig_Default");
    ASSERT_NE(spawn, nullptr);
    const auto spawned = spawn->GetAvailableTypes();
    ASSERT_FALSE(spawned.empty());
    using UNIT = Dungeon::Entities::EntityDataBase::TYPE;

    Mission mission;
    mission.randomSpawnConfig = spawn;
    mission.vexilAvailableTypeToAdd = {UNIT::VEXIL_LORD_TIRZHEL, UNIT::VEXIL_MITE};
    auto expected = spawned;
    expected.insert({UNIT::VEXIL_LORD_TIRZHEL, UNIT::VEXIL_MITE});
    EXPECT_EQ(mission.GetAvailableVexilTypes(), expected);

    mission.vexilAvailableTypeHide = true;
    EXPECT_EQ(mission.GetAvailableVexilTypes(), (std::set<UNIT>{UNIT::VEXIL_MITE, UNIT::VEXIL_LORD_TIRZHEL}));
    mission.vexilAvailableTypeToAdd.clear();
    EXPECT_TRUE(mission.GetAvailableVexilTypes().empty());

    // A new set each time: changing one leaves the next one whole.
    mission.vexilAvailableTypeHide = false;
    auto first = mission.GetAvailableVexilTypes();
    first.clear();
    EXPECT_EQ(mission.GetAvailableVexilTypes(), spawned);
}

TEST(MissionTest, ObjectivesAndRewardsComeFromThePrimaryObjectiveInOrder)
{
    GameContent content;
    const auto vigil = content.Named<Mission>("Mission_Tirzhel_Vigil");
    ASSERT_NE(vigil, nullptr);
    EXPECT_EQ(vigil->missionDescription, "Missions/Mission_Tirzhel_Vigil_Description");
    EXPECT_FALSE(vigil->difficulty.has_value()) << "no override in the file";
    const auto objectives = vigil->GetObjectives();
    ASSERT_EQ(objectives.size(), 1u);
    EXPECT_EQ(objectives[0], vigil->primaryObjective->GetObjective());
    EXPECT_EQ(objectives[0]->objectiveName, "Objectives/Tirzhel_Vigil");

    const auto rewards = vigil->GetRewards();
    ASSERT_EQ(rewards.size(), 5u);
    EXPECT_NE(dynamic_cast<MissionRewardBlueprint*>(rewards[0].get()), nullptr);
    const auto* data = dynamic_cast<MissionRewardData*>(rewards[1].get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->overridedData, 120);
    EXPECT_NE(dynamic_cast<MissionRewardTroop*>(rewards[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<MissionRewardShipSkill*>(rewards[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<MissionRewardData*>(rewards[4].get()), nullptr);

    Mission bare;
    EXPECT_TRUE(bare.GetObjectives().empty());
    EXPECT_TRUE(bare.GetRewards().empty());
}

} // namespace
} // namespace Cindral::Hub
