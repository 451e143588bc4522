#include "support/DefinitionFolder.h"
#include "support/GameContent.h"

#include "hub/Mission.h"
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

} // namespace
} // namespace Cindral::Hub
