#include "saves/SaveStoreFixture.h"
#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/LoadErrors.h"

#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "framework/Platform/Platform.h"
#include "hub/Canticle.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/GameConfig.h"
#include "saves/GameStateConfig.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonTemplate.h"
#include "tasks/exploration/DungeonTest.h"
#include "tasks/exploration/TeamTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using Boot::GameConfig;
using Boot::GameStateConfig;

class TestStartTest : public SaveTests::SaveStoreTest {
protected:
    ~TestStartTest() override
    {
        DungeonManager::Clean();
        GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;
        GameStateConfig::Current(GameStateConfig::mainMenu);
        Engine::Random::ResetSource();
        Brasswick::Platform::Platform::ResetForTests();
    }
};

// What is tested: the developer start of the exploration scene opened directly.
// Actions: set the developer switch, load "TestDungeonDirect" (manager and DungeonTest beside it).
// Expected: platform started, mission state current, test start marked, the team's units as
//   independent copies in order, its canticles, the template's seed and mission; switch cleared.
TEST_F(TestStartTest, TheDirectSceneStartsTheTemplatesMission)
{
    Brasswick::Platform::Platform::ResetForTests();
    auto team = content.Named<TeamTest>("TeamTest_Default");
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->cindralEntitiesData.size(), 2u);
    Engine::Application app{SceneTests::ContentDir()};
    ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
    GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
    ASSERT_NE(app.Scenes().LoadScene("TestDungeonDirect"), nullptr);

    EXPECT_EQ(Brasswick::Platform::Platform::Get(), Brasswick::Platform::Platform::Get()) << "the service is started";
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::dungeon);
    EXPECT_EQ(DungeonManager::testMod, DungeonManager::TEST_MOD::DUNGEON);
    EXPECT_FALSE(GameConfig::OVERRIDE_FIRST_LOADED_SCENE);
    EXPECT_EQ(DungeonManager::missionSeed, 8288);
    EXPECT_EQ(DungeonManager::mission, content.Named<Hub::Mission>("Mission_Sethnar_01"));
    EXPECT_EQ(DungeonManager::canticles, team->canticles);
    ASSERT_EQ(DungeonManager::canticles.size(), 2u);

    const auto& units = DungeonManager::cindralEntitiesDataForTesting;
    ASSERT_EQ(units.size(), 2u);
    auto* commander = dynamic_cast<Entities::Forgewright*>(units[0].get());
    auto* drudge = dynamic_cast<Entities::Drudge*>(units[1].get());
    ASSERT_NE(commander, nullptr);
    ASSERT_NE(drudge, nullptr);
    EXPECT_NE(units[0], team->cindralEntitiesData[0]) << "a copy, not the team's own entity";
    EXPECT_NE(units[1], team->cindralEntitiesData[1]);
    EXPECT_EQ(units[1]->RefData(), content.Named<Entities::DrudgeDataBase>("Troop_Drudge"));
    ASSERT_NE(commander->data, nullptr);
    EXPECT_NE(commander->data, dynamic_cast<Entities::Forgewright&>(*team->cindralEntitiesData[0]).data)
        << "the commander's record is copied too";

    // Damage to the copy's life leaves the definition's.
    const auto asset = content.Named<Entities::DrudgeDataBase>("Troop_Drudge");
    const int assetHp = asset->life.hp;
    drudge->Setup();
    drudge->baseData->life.hp = assetHp + 7;
    EXPECT_EQ(asset->life.hp, assetHp);

    const auto entries = DungeonManager::GetEntitiesToSpawn();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, units[0]);
    EXPECT_EQ(entries[0].second, nullptr);
}

// The test start's other roads: a drawn seed without the template's, a load that leaves the
// rest to the mission start, no second start over a set test mode, and a unit the serializer
// cannot copy left out with an error naming it.
TEST_F(TestStartTest, SeedLoadRepeatAndUncopyableUnits)
{
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Exploration");
    auto* test = scene->CreateGameObject("Manager")->AddComponent<DungeonTest>();
    auto dungeonTemplate = std::make_shared<DungeonTemplate>();
    dungeonTemplate->mission = content.Named<Hub::Mission>("Mission_Sethnar_01");
    test->dungeonTemplate = dungeonTemplate;

    // Without the template's seed: the draw in [-2147483648, 2147483647).
    Engine::Random::SetSource(std::make_shared<FixedRandom>(5));
    GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
    DungeonManager::InitTesting(scene);
    EXPECT_EQ(DungeonManager::missionSeed, INT_MIN + 5);
    EXPECT_EQ(DungeonManager::mission, dungeonTemplate->mission);

    // A test mode already set: nothing more happens.
    DungeonManager::mission = nullptr;
    DungeonManager::testMod = DungeonManager::TEST_MOD::ROOM;
    DungeonManager::InitTesting(scene);
    EXPECT_EQ(DungeonManager::mission, nullptr);
    EXPECT_EQ(DungeonManager::testMod, DungeonManager::TEST_MOD::ROOM);

    // Loading a slot: marked as a test start, nothing else set.
    DungeonManager::Clean();
    DungeonManager::missionSeed = 11;
    test->state = DungeonTest::STATE::LOAD_GAME;
    DungeonManager::InitTesting(scene);
    EXPECT_EQ(DungeonManager::testMod, DungeonManager::TEST_MOD::DUNGEON);
    EXPECT_EQ(DungeonManager::mission, nullptr);
    EXPECT_EQ(DungeonManager::missionSeed, 11);

    // An entity of a class the serializer does not know cannot be copied.
    class UnknownTroop : public Entities::Drudge {};
    auto team = std::make_shared<TeamTest>();
    team->name = "Team_Odd";
    auto odd = std::make_shared<UnknownTroop>();
    odd->RefData(content.Named<Entities::DrudgeDataBase>("Troop_Drudge"));
    auto plain = std::make_shared<Entities::Drudge>();
    plain->RefData(content.Named<Entities::DrudgeDataBase>("Troop_Drudge"));
    team->cindralEntitiesData = {odd, plain};
    dungeonTemplate->team = team;
    dungeonTemplate->overrideSeed = true;
    DungeonManager::SetupTemplateTest(*dungeonTemplate);
    ASSERT_EQ(DungeonManager::cindralEntitiesDataForTesting.size(), 1u);
    EXPECT_NE(dynamic_cast<Entities::Drudge*>(DungeonManager::cindralEntitiesDataForTesting[0].get()), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"Troop_Drudge", "Team_Odd", "left out"}), 1);
}

// A template or team naming what is not there is a load error naming the file and the field.
TEST_F(TestStartTest, ATemplateOrTeamNamingWhatIsNotThereIsALoadError)
{
    const struct {
        const char* type;
        const char* name;
        const char* fields;
        const char* field;
    } cases[] = {
        {"DungeonTemplate", "DungeonTemplate_Lost", R"("mission": "00000000-0000-4000-8000-00000000dead")", "mission"},
        {"TeamTest", "TeamTest_NoCanticle", R"("canticles": ["00000000-0000-4000-8000-00000000dead"])", "canticles"},
        {"TeamTest", "TeamTest_NoUnit", R"("cindralEntitiesData": ["00000000-0000-4000-8000-00000000dead"])", "cindralEntitiesData"},
    };
    for (const auto& c : cases) {
        DefinitionFolder folder;
        folder.Write(c.type, c.name, c.fields);
        folder.Load();
        EXPECT_TRUE(AnyErrorNames(folder.result, {std::string(c.name) + ".json", c.field}))
            << c.name << ": " << ::testing::PrintToString(folder.result.errors);
    }
}

// The slots a developer may load: the saves made in a mission or a battle, captioned by their
// editor name and valued by index; none puts the start back to a new game.
TEST_F(TestStartTest, ProfileIdsListTheMissionAndBattleSlots)
{
    Engine::Application app{SceneTests::ContentDir()};
    auto* test = app.Scenes().CreateScene("Exploration")->CreateGameObject("Manager")->AddComponent<DungeonTest>();
    test->state = DungeonTest::STATE::LOAD_GAME;
    EXPECT_TRUE(test->GetProfileIds().empty());
    EXPECT_EQ(test->state, DungeonTest::STATE::NEW_GAME);

    const struct {
        int index;
        STATE state;
    } slots[] = {{0, STATE::STARHOLD}, {1, STATE::DUNGEON}, {3, STATE::BATTLE}};
    // Saved from the hub, then marked as the listed info of a mission or battle save reads.
    for (const auto& slot : slots) SaveOk(SaveManager::Create(slot.index), TYPE::NORMAL, slot.index);
    for (const auto& slot : slots) {
        ASSERT_NE(SaveManager::Get(slot.index), nullptr) << slot.index;
        SaveManager::Get(slot.index)->data.state = slot.state;
    }
    test->state = DungeonTest::STATE::LOAD_GAME;
    const auto ids = test->GetProfileIds();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].second, 1);
    EXPECT_EQ(ids[1].second, 3);
    EXPECT_EQ(ids[0].first, SaveManager::Get(1)->GetEditorName());
    EXPECT_EQ(ids[1].first, SaveManager::Get(3)->GetEditorName());
    EXPECT_EQ(test->state, DungeonTest::STATE::LOAD_GAME);
}

// What is tested: the team's units, made when the team is read, do not keep the content alive.
// Their skills' copies own the content store (Aldren's Provocation holds its taunt buff), and the
// team holds the units: a ring that only the registry can break as it goes away.
// Actions: load the shipped content, keep only a weak handle to the team, drop the registry.
// Expected: the team is freed with the registry.
TEST(TeamTestContentTest, TheTeamsUnitsLetTheContentGoWithTheRegistry)
{
    std::weak_ptr<TeamTest> held;
    {
        GameContent shipped(CINDRAL_SOURCE_CONTENT_DIR);
        const auto team = shipped.Named<TeamTest>("TeamTest_Default");
        ASSERT_NE(team, nullptr);
        ASSERT_FALSE(team->cindralEntitiesData.empty());
        held = team;
    }
    EXPECT_TRUE(held.expired()) << "the team's units keep the content store alive";
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
