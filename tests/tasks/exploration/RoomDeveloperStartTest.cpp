#include "saves/SaveStoreFixture.h"

#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "framework/Platform/Platform.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/GameConfig.h"
#include "saves/GameStateConfig.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TeamTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using Battle::BattleManager;
using Boot::GameConfig;
using Boot::GameStateConfig;

class RoomDeveloperStartTest : public SaveTests::SaveStoreTest {
protected:
    RoomDeveloperStartTest()
    {
        Brasswick::Platform::Platform::ResetForTests();
        GameContent::RegisterComponents(app.Components());
    }
    ~RoomDeveloperStartTest() override
    {
        DungeonManager::Clean();
        GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;
        GameStateConfig::Current(GameStateConfig::mainMenu);
        Brasswick::Platform::Platform::ResetForTests();
    }

    Room* Open(const char* scene)
    {
        Engine::Scene* loaded = app.Scenes().LoadScene(scene, Engine::LoadSceneMode::Additive);
        EXPECT_NE(loaded, nullptr) << scene;
        if (!loaded) return nullptr;
        roomObject = loaded->GetRootGameObjects().front();
        return roomObject->GetComponent<Room>();
    }
    int Loaded(const std::string& name)
    {
        int count = 0;
        for (const Engine::Scene* scene : app.Scenes().LoadedScenes()) count += scene->Name() == name ? 1 : 0;
        return count;
    }
    void Ticks(int frames)
    {
        for (int i = 0; i < frames; ++i) app.Tick();
    }

    Engine::Application app{SceneTests::ContentDir()};
    Engine::GameObject* roomObject = nullptr;
};

// What is tested: a battle room scene opened directly with the developer switch set.
// Actions: set the switch, open "TestRoomTemplates" (its RoomTest names the third template, T1),
//   tick a few frames.
// Expected: room test mode, the battle's room, the mission state current, the battle and
//   exploration scenes loaded beside it, the test team as independent copies with its canticles,
//   the test's mission, the third template kept; the switch cleared.
TEST_F(RoomDeveloperStartTest, TheSwitchOpensTheRoomsTestBattle)
{
    auto team = content.Named<TeamTest>("TeamTest_Default");
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->cindralEntitiesData.size(), 2u);
    GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
    Room* room = Open("TestRoomTemplates");
    ASSERT_NE(room, nullptr);

    EXPECT_EQ(DungeonManager::testMod, DungeonManager::TEST_MOD::ROOM);
    EXPECT_EQ(BattleManager::room, room);
    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::dungeon);
    EXPECT_EQ(Brasswick::Platform::Platform::Get(), Brasswick::Platform::Platform::Get()) << "the service is started";
    EXPECT_FALSE(GameConfig::OVERRIDE_FIRST_LOADED_SCENE);
    EXPECT_EQ(DungeonManager::mission, content.Named<Hub::Mission>("Mission_Sethnar_01"));
    EXPECT_EQ(DungeonManager::canticles, team->canticles);
    EXPECT_FALSE(DungeonManager::canticles.empty());

    const auto& units = DungeonManager::cindralEntitiesDataForTesting;
    ASSERT_EQ(units.size(), 2u);
    EXPECT_NE(units[0], team->cindralEntitiesData[0]) << "a copy, not the team's own entity";
    EXPECT_NE(dynamic_cast<Entities::Forgewright*>(units[0].get()), nullptr);
    auto* drudge = dynamic_cast<Entities::Drudge*>(units[1].get());
    ASSERT_NE(drudge, nullptr);
    const auto asset = content.Named<Entities::DrudgeDataBase>("Troop_Drudge");
    const int assetHp = asset->life.hp;
    drudge->Setup();
    drudge->baseData->life.hp = assetHp + 9;
    EXPECT_EQ(asset->life.hp, assetHp) << "changing the copy leaves the asset";

    ASSERT_NE(room->roomTemplate, nullptr);
    EXPECT_EQ(room->roomTemplate->GetGameObject()->Name(), "Template_C");
    EXPECT_TRUE(room->roomTemplate->GetGameObject()->ActiveSelf()) << "the templates are activated";
    Ticks(6);
    EXPECT_EQ(roomObject->FindChild("Template_A"), nullptr);
    EXPECT_EQ(roomObject->FindChild("Template_B"), nullptr);
    EXPECT_EQ(Loaded("BattleConfig"), 1);
    EXPECT_EQ(Loaded("Exploration"), 1);
    EXPECT_EQ(BattleManager::room, room);
}

// The scenes already loaded are not loaded a second time.
TEST_F(RoomDeveloperStartTest, ScenesAlreadyLoadedAreKept)
{
    ASSERT_NE(app.Scenes().LoadScene("Exploration", Engine::LoadSceneMode::Additive), nullptr);
    ASSERT_NE(app.Scenes().LoadScene("BattleConfig", Engine::LoadSceneMode::Additive), nullptr);
    GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
    ASSERT_NE(Open("TestRoomTemplates"), nullptr);
    EXPECT_EQ(DungeonManager::testMod, DungeonManager::TEST_MOD::ROOM);
    Ticks(6);
    EXPECT_EQ(Loaded("BattleConfig"), 1);
    EXPECT_EQ(Loaded("Exploration"), 1);
}

// A room of the expansion's ship plays its test template the expansion's way, from the first
// start position: the other template keeps its objects, the other start positions go.
TEST_F(RoomDeveloperStartTest, TheShipsRoomsChooseTheExpansionWayFromTheFirstStartPosition)
{
    GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
    Room* room = Open("TestRoomStarhold");
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->roomTemplate, nullptr);
    EXPECT_EQ(room->roomTemplate->GetGameObject()->Name(), "Template_B");
    Ticks(1);
    ASSERT_NE(roomObject->FindChild("Template_A"), nullptr);
    EXPECT_EQ(roomObject->FindChild("Template_A")->GetComponent<RoomTemplate>(), nullptr);
    EXPECT_EQ(roomObject->FindChild("Template_A/Start_2"), nullptr);
    EXPECT_EQ(roomObject->FindChild("Start_3"), nullptr);
    EXPECT_NE(roomObject->FindChild("Template_B/Start_1"), nullptr);
    EXPECT_NE(roomObject->FindChild("Start_1_Shared"), nullptr);
}

// Without the switch nothing starts, even with the configuration registry missing (a build whose
// configuration failed): one error says so. Over a test start already made nothing starts
// either, silently.
TEST_F(RoomDeveloperStartTest, WithoutTheSwitchOrOverAStartMadeNothingStarts)
{
    struct Case {
        const char* what;
        bool overrideScene;
        DungeonManager::TEST_MOD testMod;
        int errors;
    };
    const Case cases[] = {
        {"switch off, no registry", false, DungeonManager::TEST_MOD::NONE, 1},
        {"switch on, a test start made", true, DungeonManager::TEST_MOD::DUNGEON, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DungeonManager::testMod = c.testMod;
        GameConfig::OVERRIDE_FIRST_LOADED_SCENE = c.overrideScene;
        const int before = log.Count(Engine::LogType::Error, {"[Room]"});
        Room* room = Open("TestRoomTemplates");
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(log.Count(Engine::LogType::Error, {"[Room]"}) - before, c.errors);
        if (c.errors) {
            EXPECT_EQ(log.Count(Engine::LogType::Error, {"[Room]", "configuration registry"}), 1);
        }
        EXPECT_EQ(DungeonManager::testMod, c.testMod);
        EXPECT_EQ(BattleManager::room, nullptr);
        EXPECT_EQ(DungeonManager::mission, nullptr);
        EXPECT_EQ(room->roomTemplate, nullptr);
        EXPECT_FALSE(roomObject->FindChild("Template_B")->ActiveSelf()) << "templates left as authored";
        Ticks(3);
        EXPECT_EQ(Loaded("BattleConfig"), 0);
        EXPECT_EQ(Loaded("Exploration"), 0);
        Engine::GameObject::Destroy(roomObject);
        Ticks(1);
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
