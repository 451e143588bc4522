/*
 * Puts player nodes and rooms into real scenes, registers them by hand in the static fields of
 * DungeonManager and BattleManager, then destroys them or cleans the mission and checks what those
 * fields still hold. The application runs without the rest of the game's start-up, so a test sets
 * up only the state it looks at. Because the fields are static and outlive a test, the fixture
 * resets them at the end.
 */
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using Battle::BattleManager;
using Entities::Faction;
using Entities::NodePlayer;

class MissionStateTest : public ::testing::Test {
protected:
    // Runs after the test body has returned, so an Application local to the test, with its scenes,
    // is already gone by the time the lists are cleared.
    ~MissionStateTest() override
    {
        DungeonManager::Clean();
        BattleManager::room = nullptr;
    }

    // The name serves both as the object's name and as the key of the player content. A missing
    // player is reported with EXPECT, since ASSERT cannot be used in a function that returns a
    // value; the node is still listed and returned.
    NodePlayer* Side(Engine::Scene& scene, const char* playerName)
    {
        auto* node = scene.CreateGameObject(playerName)->AddComponent<NodePlayer>();
        node->GetNodePlayerData()->player = content.Named<Entities::Player>(playerName);
        EXPECT_NE(node->GetNodePlayerData()->player, nullptr) << playerName;
        DungeonManager::players.push_back(node);
        return node;
    }

    LogCapture log;
    GameContent content;
};

// The sides are found by their faction type; a side whose object or scene goes leaves the
// list, so the formulas that ask for the player's side never reach a destroyed node.
TEST_F(MissionStateTest, SidesAreFoundByFactionAndLeaveTheListWhenDestroyed)
{
    // Held by pointer so that the test can end the application midway and still look at the list
    // afterwards.
    auto app = std::make_unique<Engine::Application>(SceneTests::ContentDir());
    Engine::Scene* scene = app->Scenes().CreateScene("Mission");
    NodePlayer* vexil = Side(*scene, "Player_Vexil");
    NodePlayer* cindral = Side(*scene, "Player_Cindral");
    EXPECT_EQ(DungeonManager::GetCindral(), cindral);
    EXPECT_EQ(DungeonManager::GetPlayer(Faction::TYPE::VEXIL), vexil);
    EXPECT_EQ(DungeonManager::GetPlayer(Faction::TYPE::KYRATHI), nullptr);

    // Takes effect at once, so no frame is run before the checks. From here on cindral dangles and
    // must not be dereferenced.
    Engine::GameObject::DestroyImmediate(cindral->GetGameObject());
    EXPECT_EQ(DungeonManager::players, std::vector<NodePlayer*>{vexil});
    EXPECT_EQ(DungeonManager::GetCindral(), nullptr);

    // The mission's scenes torn down without the loading steps' clean-up.
    app.reset();
    EXPECT_TRUE(DungeonManager::players.empty());
    EXPECT_EQ(DungeonManager::GetPlayer(Faction::TYPE::VEXIL), nullptr);
}

TEST_F(MissionStateTest, CleanForgetsTheMissionAndItsSides)
{
    Engine::Application app{SceneTests::ContentDir()};
    Side(*app.Scenes().CreateScene("Mission"), "Player_Cindral");
    DungeonManager::mission = content.Named<Hub::Mission>("Mission_Sethnar_01");
    ASSERT_NE(DungeonManager::mission, nullptr);

    // The application and its node are still alive here, so the emptied list is the work of Clean
    // and not of a node's destruction.
    DungeonManager::Clean();
    EXPECT_EQ(DungeonManager::mission, nullptr);
    EXPECT_TRUE(DungeonManager::players.empty());
    EXPECT_EQ(DungeonManager::GetCindral(), nullptr);
}

// The battle never keeps a room that is gone, whether the room woke (its object active) or not,
// and whatever removes it; another room going leaves the battle's room alone.
TEST_F(MissionStateTest, TheBattleForgetsItsRoomWhenTheRoomGoes)
{
    enum class How { DestroyObject, UnloadScene, DestroyComponent };
    const struct {
        const char* what;
        bool active;
        How how;
    } cases[] = {
        {"awake, object destroyed", true, How::DestroyObject},
        {"awake, scene unloaded", true, How::UnloadScene},
        {"awake, component destroyed", true, How::DestroyComponent},
        {"never woke, object destroyed", false, How::DestroyObject},
        {"never woke, scene unloaded", false, How::UnloadScene},
    };
    // One application serves all the rows, so each row has to leave no "Battle" scene behind for
    // the next.
    Engine::Application app{SceneTests::ContentDir()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Scene* scene = app.Scenes().CreateScene("Battle");
        Engine::GameObject* object = scene->CreateGameObject("Room");
        // Set before the component is added: a Room added to an inactive object does not wake,
        // which is what the "never woke" rows need.
        object->SetActive(c.active);
        Room* room = object->AddComponent<Room>();
        Room* other = scene->CreateGameObject("Other")->AddComponent<Room>();
        BattleManager::room = room;
        // A second room goes first, to show that the battle's pointer is cleared only for the room
        // it names.
        Engine::GameObject::DestroyImmediate(other->GetGameObject());
        EXPECT_EQ(BattleManager::room, room);
        ASSERT_TRUE(BattleManager::InBattle());

        switch (c.how) {
        case How::DestroyObject: Engine::GameObject::DestroyImmediate(object); break;
        case How::DestroyComponent: Engine::GameObject::DestroyImmediate(room); break;
        case How::UnloadScene:
            app.Scenes().UnloadSceneAsync("Battle");
            // The unload is asynchronous, so a frame runs before the result is checked.
            app.Tick();
            break;
        }
        EXPECT_EQ(BattleManager::room, nullptr);
        EXPECT_FALSE(BattleManager::InBattle());
        // The destroy cases leave the scene itself loaded. The first row, for example, unloads it
        // here, while the second has already done so in the switch.
        if (c.how != How::UnloadScene) {
            app.Scenes().UnloadSceneAsync("Battle");
            app.Tick();
        }
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
