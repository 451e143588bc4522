#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "data/Skill.h"
#include "data/SkillBehaviourTag.h"
#include "entities/AreaSpawnDataMb.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeTraversalProvider.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "entities/Player.h"
#include "entities/VexilRaggantDataMb.h"
#include "entities/VexilSepulchanShieldDataMb.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/core/Application.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/timeline/PlayableDirector.h"
#include "saves/GameConfig.h"
#include "saves/UniqueObjectManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomCameraBounds.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomDefaultEntityContainer.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/RoomTest.h"
#include "tasks/exploration/RoomWallObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using Boot::GameConfig;
using Engine::LogType;
using TEMPLATE = RoomTemplateData::TEMPLATE;
using START_POSITION = Room::START_POSITION;

// The shipped room scenes in an application of their own, with the developer start kept off.
class RoomSceneTest : public ::testing::Test {
protected:
    RoomSceneTest() { GameContent::RegisterComponents(app.Components()); }
    ~RoomSceneTest() override
    {
        DungeonManager::Clean();
        GameConfig::OVERRIDE_FIRST_LOADED_SCENE = false;
    }

    // The room at the root of the loaded scene; none when the load failed.
    Room* Load(const char* scene)
    {
        Engine::Scene* loaded = app.Scenes().LoadScene(scene);
        EXPECT_NE(loaded, nullptr) << scene;
        if (!loaded || !loaded->RootCount()) return nullptr;
        roomObject = loaded->GetRootGameObjects().front();
        return roomObject->GetComponent<Room>();
    }
    bool Has(const char* path) const { return roomObject->FindChild(path) != nullptr; }

    GameContent content;
    LogCapture log;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::GameObject* roomObject = nullptr;
};

// What is tested: the shipped battle room scene, opened as the battle launch opens it.
// Actions: load "Sethnar_Fight_01", tick one frame, choose its second template.
// Expected: the room knows its asset, kind, cells and parts, its walls fade; the layout guide is
//   gone and the opening cinematic held back; the second template stays with what it places.
TEST_F(RoomSceneTest, TheShippedRoomSceneKnowsItsCellsPartsAndTemplates)
{
    Room* room = Load("Sethnar_Fight_01");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->roomData, content.Named<RoomData>("Sethnar_Fight_01"));
    EXPECT_EQ(room->tileset, Room::TILESET::SETHNAR);
    EXPECT_EQ(room->type, Room::TYPE::FIGHT);
    EXPECT_EQ(room->GetSize(), glm::vec2(2, 2));
    EXPECT_EQ(room->GetMinCoord(), glm::vec2(2, 3));
    EXPECT_EQ(room->GetMaxCoord(), glm::vec2(3, 4));
    EXPECT_EQ(room->uniqueObjectManager, roomObject->GetComponent<Saves::UniqueObjectManager>());
    ASSERT_NE(room->defaultEntityContainer.Get(), nullptr);
    EXPECT_EQ(room->defaultEntityContainer->GetGameObject()->Name(), "DefaultEntities");
    ASSERT_NE(room->timelineStart.Get(), nullptr);
    EXPECT_FALSE(room->timelineStart->GetGameObject()->ActiveSelf());
    EXPECT_EQ(room->roomTemplate, nullptr) << "no template before one is chosen";

    // The camera's floor area: the corners' midpoint at height 0, (x2 - x1, 10000, z2 - z1).
    ASSERT_NE(room->cameraFloorPositionBounds.Get(), nullptr);
    const Engine::Bounds bounds = room->cameraFloorPositionBounds->Get();
    EXPECT_EQ(bounds.center, glm::vec3(25, 0, 35));
    EXPECT_EQ(bounds.Size(), glm::vec3(20, 10000, 20));

    for (const char* wall : {"Walls/WallNorth", "Walls/WallWest"}) {
        ASSERT_TRUE(Has(wall)) << wall;
        EXPECT_NE(roomObject->FindChild(wall)->GetComponent<RoomWallObject>(), nullptr) << wall;
    }

    app.Tick();
    EXPECT_FALSE(Has("LayoutGuide"));
    room->SetTemplate(TEMPLATE::TEMPLATE_2);
    app.Tick();
    ASSERT_NE(room->roomTemplate, nullptr);
    EXPECT_EQ(room->roomTemplate->GetGameObject()->Name(), "Template_2");
    EXPECT_EQ(room->roomTemplate->data.armyCapacityConstraintValue, 2);
    EXPECT_FALSE(Has("Template_1"));
    EXPECT_TRUE(Has("Template_2/Pillars"));
}

// What is tested: the units the fight room's second layout places, as a battle would run them.
// Actions: load "Sethnar_Fight_01", choose its second template, look at each placed Raggant and
//   shield guard.
// Expected: each fights for the tomb's side under a behaviour tree, finds its paths and carries the
//   drone's follow points; its definition gives it a move, the tree it runs and a strike its tree
//   looks up by the base-attack tag. A unit short of any of these stands still for the battle.
TEST_F(RoomSceneTest, TheSecondLayoutsRaggantAndShieldGuardCanWalkAndStrikeForTheTomb)
{
    using Entities::EntityControllableDataBase;
    using Tag = Data::SkillBehaviourTag::TAG;
    Room* room = Load("Sethnar_Fight_01");
    ASSERT_NE(room, nullptr);
    app.Tick();
    room->SetTemplate(TEMPLATE::TEMPLATE_2);
    app.Tick();
    ASSERT_NE(room->roomTemplate, nullptr);
    const auto tomb = content.Named<Entities::Player>("Player_Vexil");
    ASSERT_NE(tomb, nullptr);

    struct Placed {
        std::string kind;
        Entities::NodeControllable* node;
        const EntityControllableDataBase* definition;
    };
    std::vector<Placed> placed;
    for (auto* mb : Engine::GameObject::FindObjectsOfType<Entities::VexilRaggantDataMb>()) {
        placed.push_back({"Raggant", mb->GetNode(), mb->entity->GetRefData().get()});
    }
    for (auto* mb : Engine::GameObject::FindObjectsOfType<Entities::VexilSepulchanShieldDataMb>()) {
        placed.push_back({"shield guard", mb->GetNode(), mb->entity->GetRefData().get()});
    }
    for (const char* kind : {"Raggant", "shield guard"}) {
        EXPECT_EQ(std::count_if(placed.begin(), placed.end(), [&](const Placed& p) { return p.kind == kind; }), 1) << kind;
    }
    for (const Placed& unit : placed) {
        SCOPED_TRACE(unit.kind);
        ASSERT_NE(unit.node, nullptr);
        Engine::GameObject* object = unit.node->GetGameObject();
        EXPECT_TRUE(unit.node->GetPlayer() == tomb) << "fights for the tomb";
        EXPECT_NE(object->GetComponent<Engine::BehaviourTree>(), nullptr);
        EXPECT_NE(object->GetComponent<Entities::NodeTraversalProvider>(), nullptr);
        EXPECT_FALSE(object->GetComponentsInChildren<Entities::NodeOrbdronePoints>().empty());
        ASSERT_NE(unit.definition, nullptr);
        EXPECT_NE(unit.definition->GetSkillMove(), nullptr);
        EXPECT_FALSE(unit.definition->behaviors.empty());
        EXPECT_TRUE(std::any_of(unit.definition->skills.begin(), unit.definition->skills.end(), [&](const auto& skill) {
            return skill && skill->tag && skill->tag->Has(Tag::BASE_ATTACK);
        })) << "a strike the melee trees find";
    }
}

// Creation destroys the authoring-only objects (one inside a template), holds back both
// timelines and the expansion's camera, and clears the developer switch even when no developer
// start runs (one has run already).
TEST_F(RoomSceneTest, CreationClearsTheSwitchDeletesAuthoringObjectsAndHoldsBackCinematics)
{
    GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
    DungeonManager::testMod = DungeonManager::TEST_MOD::DUNGEON;
    Room* room = Load("TestRoomTemplates");
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(GameConfig::OVERRIDE_FIRST_LOADED_SCENE);
    EXPECT_EQ(Battle::BattleManager::room, nullptr) << "no developer start over one made";
    for (const char* held : {"Cinematics/Start", "Cinematics/Awake", "Cinematics/Camera"}) {
        ASSERT_TRUE(Has(held)) << held;
        EXPECT_FALSE(roomObject->FindChild(held)->ActiveSelf()) << held;
    }
    EXPECT_EQ(room->timelineVelkhorAwake->GetGameObject()->Name(), "Awake");
    EXPECT_EQ(room->dlcSchismarCinematicCamera->GetGameObject()->Name(), "Camera");
    EXPECT_TRUE(roomObject->FindChild("Cinematics")->ActiveSelf());
    app.Tick();
    EXPECT_FALSE(Has("Notes"));
    EXPECT_FALSE(Has("Template_A/Guide"));
    EXPECT_TRUE(Has("Template_A"));
}

// What is tested: choosing a template among T1, T2, T1 in child order.
// Actions: load the test room, choose a template, tick.
// Expected: the last match kept and the others destroyed; with no match the first kept and one
//   error naming the room and the template.
TEST_F(RoomSceneTest, SetTemplateKeepsTheLastMatchOrTheFirstWithAnError)
{
    struct Case {
        TEMPLATE wanted;
        const char* kept;
        int errors;
    };
    const Case cases[] = {
        {TEMPLATE::TEMPLATE_1, "Template_C", 0},
        {TEMPLATE::TEMPLATE_2, "Template_B", 0},
        {TEMPLATE::TEMPLATE_5, "Template_A", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        Room* room = Load("TestRoomTemplates");
        ASSERT_NE(room, nullptr);
        const int before = log.Count(LogType::Error, {"[Room]", "TestRoomTemplates", "template 4"});
        room->SetTemplate(c.wanted);
        app.Tick();
        ASSERT_NE(room->roomTemplate, nullptr);
        EXPECT_EQ(room->roomTemplate->GetGameObject()->Name(), c.kept);
        for (const char* layout : {"Template_A", "Template_B", "Template_C"}) {
            EXPECT_EQ(Has(layout), std::string(layout) == c.kept) << layout;
        }
        EXPECT_EQ(log.Count(LogType::Error, {"[Room]", "TestRoomTemplates", "template 4"}) - before, c.errors);
    }
}

// The expansion's choice: the other templates lose only their component and keep their objects;
// then every spawn area of another start position goes, inside a template or not.
TEST_F(RoomSceneTest, SetTemplateDlcKeepsObjectsAndOnlyTheWantedStartPositions)
{
    Room* room = Load("TestRoomStarhold");
    ASSERT_NE(room, nullptr);
    room->SetTemplateDlc(TEMPLATE::TEMPLATE_2, START_POSITION::START_POSITION_1);
    app.Tick();
    ASSERT_NE(room->roomTemplate, nullptr);
    EXPECT_EQ(room->roomTemplate->GetGameObject()->Name(), "Template_B");
    ASSERT_TRUE(Has("Template_A"));
    EXPECT_EQ(roomObject->FindChild("Template_A")->GetComponent<RoomTemplate>(), nullptr);
    EXPECT_TRUE(Has("Template_B/Start_1"));
    EXPECT_TRUE(Has("Start_1_Shared"));
    EXPECT_FALSE(Has("Template_A/Start_2"));
    EXPECT_FALSE(Has("Start_3"));
    EXPECT_EQ(log.Count(LogType::Error, {"[Room]", "template"}), 0);

    // No match: the first template is kept here too.
    room = Load("TestRoomStarhold");
    ASSERT_NE(room, nullptr);
    room->SetTemplateDlc(TEMPLATE::TEMPLATE_7, START_POSITION::START_POSITION_3);
    app.Tick();
    ASSERT_NE(room->roomTemplate, nullptr);
    EXPECT_EQ(room->roomTemplate->GetGameObject()->Name(), "Template_A");
    EXPECT_EQ(roomObject->FindChild("Template_B")->GetComponent<RoomTemplate>(), nullptr);
    EXPECT_TRUE(Has("Start_3"));
    EXPECT_FALSE(Has("Start_1_Shared"));
    EXPECT_EQ(log.Count(LogType::Error, {"[Room]", "TestRoomStarhold", "template 6"}), 1);
}

// A room scene that cannot be played is a load error naming the file and the field.
TEST(RoomSceneLoadTest, BrokenRoomScenesAreLoadErrorsNamingFileAndField)
{
    GameContent content;
    LogCapture log;
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    Engine::Application app{folder.Path()};
    GameContent::RegisterComponents(app.Components());
    const std::string asset = R"("roomData": "279b680f-0102-4f85-bd74-c177689c8fbe")";  // Sethnar_Fight_02
    struct Case {
        const char* scene;
        std::string room;
        std::string layout;
        const char* field;
    };
    const Case cases[] = {
        {"Sethnar_Fight_02", R"("cells": [[0, 0]])", "", "roomData"},
        {"Sethnar_Fight_02_Copy", asset + R"(, "cells": [[0, 0]])", "", "roomData"},
        {"Sethnar_Fight_02", asset, "", "cells"},
        {"Sethnar_Fight_02", asset + R"(, "cells": [])", "", "cells"},
        {"Sethnar_Fight_02", asset + R"(, "cells": [[0, 0]], "tileset": 8)", "", "tileset"},
        {"Sethnar_Fight_02", asset + R"(, "cells": [[0, 0]], "cameraFloorPositionBounds": "Nowhere")", "",
         "cameraFloorPositionBounds"},
        {"Sethnar_Fight_02", asset + R"(, "cells": [[0, 0]])", R"("template": 10)", "template"},
        {"Sethnar_Fight_02", asset + R"(, "cells": [[0, 0]])", R"("awakeningConstraintValue": -20)", "awakeningConstraintValue"},
        {"Sethnar_Fight_02", asset + R"(, "cells": [[0, 0]])", R"("objectives": [{"name": "Kill"}])", "objectives"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ": " + c.room + " / " + c.layout);
        WriteText(folder.Path() / "scenes" / (std::string(c.scene) + ".json"),
                  R"({ "objects": [ { "name": "Room", "components": [ { "type": "Room", "fields": { )" + c.room +
                      R"( } } ], "children": [ { "name": "Template_1", "components": [ { "type": "RoomTemplate", "fields": { )" +
                      c.layout + R"( } } ] } ] } ] })");
        std::string error;
        EXPECT_EQ(app.Scenes().LoadScene(c.scene, Engine::LoadSceneMode::Single, &error), nullptr);
        EXPECT_NE(error.find(std::string(c.scene) + ".json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    // The same room, sound, loads.
    WriteText(folder.Path() / "scenes" / "Sethnar_Fight_02.json",
              R"({ "objects": [ { "name": "Room", "components": [ { "type": "Room", "fields": { )" + asset +
                  R"(, "cells": [[0, 0]] } } ] } ] })");
    EXPECT_NE(app.Scenes().LoadScene("Sethnar_Fight_02"), nullptr);
}

// The camera bounds' authoring set-up makes its missing corners as children and moves them; a
// box without both corners is an error and empty.
TEST(RoomCameraBoundsTest, SetBoundsMakesMissingCornersAndGetFollowsThem)
{
    LogCapture log;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::GameObject* object = app.Scenes().CreateScene("Room")->CreateGameObject("CameraBounds");
    object->GetTransform().SetPosition(glm::vec3(3, 1, 3));
    auto* bounds = object->AddComponent<RoomCameraBounds>();
    EXPECT_EQ(bounds->Get().Size(), glm::vec3(0.0f));
    EXPECT_EQ(bounds->Get().center, glm::vec3(3, 1, 3));
    EXPECT_EQ(log.Count(LogType::Error, {"RoomCameraBounds", "CameraBounds", "pt1"}), 2);

    bounds->SetBounds(glm::vec3(1, 2, 3), glm::vec3(7, 5, 11));
    ASSERT_EQ(object->ChildCount(), 2u);
    EXPECT_EQ(object->GetChild(0)->Name(), "pt1");
    EXPECT_EQ(object->GetChild(1)->Name(), "pt2");
    EXPECT_EQ(bounds->pt1.Get(), object->GetChild(0));
    EXPECT_EQ(bounds->pt2.Get(), object->GetChild(1));
    EXPECT_EQ(bounds->pt2->GetTransform().Position(), glm::vec3(7, 5, 11));
    EXPECT_EQ(bounds->Get().center, glm::vec3(4, 0, 7));
    EXPECT_EQ(bounds->Get().Size(), glm::vec3(6, 10000, 8));

    // Both corners there: nothing new is made.
    bounds->SetBounds(glm::vec3(0, 0, 0), glm::vec3(2, 0, 4));
    EXPECT_EQ(object->ChildCount(), 2u);
    EXPECT_EQ(bounds->Get().center, glm::vec3(1, 0, 2));
}

// A room test always opens as a new game; the final boss room is told by the active scene's name,
// and only for a new game.
TEST(RoomTestComponentTest, StateIsAlwaysNewGameAndTheFinalBossIsToldByTheActiveScene)
{
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* boss = app.Scenes().CreateScene("Velkhor_B_04_Boss");
    Engine::Scene* other = app.Scenes().CreateScene("Velkhor_B_03_Fight");
    auto* test = boss->CreateGameObject("Room")->AddComponent<RoomTest>();
    struct Case {
        RoomTest::STATE state;
        Engine::Scene* active;
        bool velkhorBoss;
    };
    const Case cases[] = {
        {RoomTest::STATE::NEW_GAME, boss, true},
        {RoomTest::STATE::LOAD_GAME, boss, false},
        {RoomTest::STATE::NEW_GAME, other, false},
        {RoomTest::STATE::LOAD_GAME, other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active->Name() + (c.state == RoomTest::STATE::NEW_GAME ? " new" : " load"));
        test->state = c.state;
        ASSERT_TRUE(app.Scenes().SetActiveScene(c.active));
        EXPECT_EQ(test->GetState(), RoomTest::STATE::NEW_GAME);
        EXPECT_EQ(test->IsVelkhorBoss(), c.velkhorBoss);
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
