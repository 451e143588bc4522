#pragma once

// A mission in progress, built by hand the way the mission's start and a battle's launch leave
// it (no generation, no task engine): the campaign of CampaignFixture.h (temporary data folder,
// hand-driven SaveClock, shipped content, save database, current save state), plus
//  - the test mission "Mission_TestMission" with its cinematic, an awakening gauge at 12, one
//    modifier, two prayer powers brought and one played, and the hub record's current run;
//  - a map of three rooms (entrance, hall, battle room) and two roads, built through Map, the
//    hall holding one event node ("DungeonEvent_AbandonedForge") with data, which is the event
//    in progress, and one victory action;
//  - the two sides ("Player_Cindral", "Player_Vexil") with non-default data;
//  - two commanders ("Forgewright_Aldren", "Forgewright_Maelis") spawned from their template,
//    with unique ids, in the mission's list of player units.
// StartBattle() then loads the battle room scene "TestMissionRoom" (a placed barrier, a placed
// warden, an inactive placed barrier and a broken one, each with a scene GUID; two objectives),
// moves the commanders into it, spawns a reinforcement warrior with an overriding unique id, and
// sets up the battle's state holders: room, battle, a turn order with entries and a current
// one, objective progress and the broken barrier gone, its GUID recorded as despawned.
//
// Frames are driven with app->Tick(). Every value below is non-default, so a field the save
// forgets shows as a default in the record.

#include "CampaignFixture.h"
#include "support/RunRoutine.h"

#include "data/Equipment.h"
#include "data/Skill.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/Node.h"
#include "entities/NodeData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "helpers/Search.h"
#include "hub/Canticle.h"
#include "hub/CustomizationForgewright.h"
#include "hub/Deployment.h"
#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveBattleData.h"
#include "platform/render/Bounds.h"
#include "platform/routines/Routine.h"
#include "saves/UniqueId.h"
#include "tasks/battle/TaskBattleInitialize.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityVexilActivity.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/Cinematic.h"
#include "tasks/interactive/CinematicData.h"

#include <memory>
#include <string>
#include <vector>

namespace SaveTests {

class MissionTest : public CampaignTest {
protected:
    using DungeonManager = Cindral::Dungeon::Exploration::DungeonManager;
    using BattleManager = Cindral::Dungeon::Battle::BattleManager;
    using Guid = Brasswick::Engine::Guid;
    using GameObject = Brasswick::Engine::GameObject;

    // Identities the tests look for.
    static Guid G(const char* text)
    {
        Guid guid;
        Guid::TryParse(text, guid);
        return guid;
    }
    const Guid aldrenGuid = G("80869737-ad5f-4fce-945b-f6cdbc7a3f20");
    const Guid maelisGuid = G("54b4b47b-56e6-42d5-b86f-84d96a63f885");
    const Guid reinforcementGuid = G("058134cc-6166-49d6-ad0c-8e5a74ec99d7");
    const Guid despawnedBarrierGuid = G("131a137a-d254-447b-b5ac-a0359faf4a0a");
    // The placed objects of "TestMissionRoom".
    const Guid barrierGuid = G("d877d8c8-341f-432a-a681-dd770232bde8");
    const Guid wardenGuid = G("a5919f68-3d81-49c1-bd8b-40abd5860ed5");
    const Guid sealedBarrierGuid = G("bf0aa8d7-6fea-4623-b541-3453ecfcb041");

    MissionTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        RegisterAllOf<Cindral::Hub::Mission>();
        RegisterAllOf<Cindral::Dungeon::Exploration::RoomData>();
        RegisterAllOf<Cindral::Dungeon::Exploration::RoomShape>();
        RegisterAllOf<Cindral::Dungeon::Exploration::DungeonEvent>();
        RegisterAllOf<Cindral::Dungeon::Exploration::DungeonModifier>();
        RegisterAllOf<Cindral::Dungeon::Exploration::Glyph>();
        RegisterAllOf<Cindral::Dungeon::Entities::Player>();
        RegisterAllOf<Cindral::Dungeon::Entities::ForgewrightDataBase>();
        RegisterAllOf<Cindral::Dungeon::Data::Equipment>();  // the commanders' slot parts
        RegisterAllOf<Cindral::Dungeon::Entities::VexilWarriorDataBase>();
        RegisterAllOf<Cindral::Hub::Canticle>();
        RegisterAllOf<Cindral::Dungeon::Data::Equipment>();
        RegisterAllOf<Cindral::Dungeon::Data::Skill>();
        // The squad's commanders are spawned with their customised model.
        cindral->customizationForgewright =
            content.Named<Cindral::Hub::CustomizationForgewright>("CustomizationForgewright_Default");
        Cindral::Config::Search::Clear();
        DungeonManager::Clean();

        missionScene = app->Scenes().CreateScene("Exploration");
        app->Scenes().SetActiveScene(missionScene);
        StartMission();
    }

    ~MissionTest() override
    {
        BattleManager::room = nullptr;
        BattleManager::battleData = nullptr;
        BattleManager::despawnedNodesGuid.clear();
        DungeonManager::Clean();
        Cindral::Config::Search::Clear();
    }

    template <class T>
    std::shared_ptr<T> Asset(std::string_view name)
    {
        auto asset = content.Named<T>(name);
        EXPECT_NE(asset, nullptr) << "the content set lacks " << name;
        return asset;
    }

    // What the object initialise task does: every preparation, then every initialisation of
    // the object and its children, inactive ones included.
    static void InitializeObject(GameObject& object)
    {
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(object);
    }

    // A unit spawned from its definition as the spawn task leaves it: shown, prepared and
    // initialised, with the given unique id.
    template <class TEntity, class TDefinition>
    std::shared_ptr<TEntity> SpawnUnit(std::string_view definition, const Guid& guid)
    {
        auto entity = std::make_shared<TEntity>();
        entity->RefData(Asset<TDefinition>(definition));
        Brasswick::Engine::Routine spawn = entity->Spawn();
        RunRoutine(spawn, *app);
        GameObject* object = entity->refEntity();
        EXPECT_NE(object, nullptr) << definition << " did not spawn";
        if (!object) return entity;
        auto* id = object->template GetComponent<Cindral::Saves::UniqueId>();
        if (!id) id = object->template AddComponent<Cindral::Saves::UniqueId>();
        id->OverrideGuid(guid);
        object->SetActive(true);
        InitializeObject(*object);
        return entity;
    }

    Cindral::Dungeon::Entities::NodePlayer* AddSide(std::string_view definition, int resources, glm::vec2 room)
    {
        GameObject* object = missionScene->CreateGameObject(std::string(definition));
        object->AddComponent<Cindral::Dungeon::Entities::Node>();
        auto* side = object->AddComponent<Cindral::Dungeon::Entities::NodePlayer>();
        auto record = side->GetNodePlayerData();
        record->player = Asset<Cindral::Dungeon::Entities::Player>(definition);
        record->resourceData = resources;
        record->room = room;
        record->dlcSchismarStartPosition = Cindral::Dungeon::Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_2;
        InitializeObject(*object);
        // A mission under way: the side has come through the start and stands in a room it has
        // visited (the initialisation starts the list afresh).
        record->Visit(glm::vec2(0.0f, 0.0f));
        record->Visit(room);
        record->missionIntroSeen = true;
        DungeonManager::players.push_back(side);
        return side;
    }

    void StartMission()
    {
        using namespace Cindral::Dungeon::Exploration;
        testMission = Asset<Cindral::Hub::Mission>("Mission_TestMission");
        DungeonManager::mission = testMission;

        // The map: entrance (start) - hall - battle room, two roads, laid from the map library's
        // pieces.
        std::string libraryError;
        EXPECT_NE(app->Scenes().LoadScene("TestMapLibrary", Brasswick::Engine::LoadSceneMode::Additive, &libraryError), nullptr)
            << libraryError;
        DungeonManager::mapContainer = missionScene->CreateGameObject("Map");
        Brasswick::Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(-10.0f, -10.0f, 0.0f), glm::vec3(50.0f, 30.0f, 0.0f));
        DungeonManager::map = std::make_unique<Map>(DungeonManager::mapContainer.Get(), bounds);
        Map& map = *DungeonManager::map;
        entrance = map.SetupRoom(0.0f, 0.0f, Asset<RoomShape>("RoomShape_Single"));
        hall = map.SetupRoom(20.0f, 0.0f, Asset<RoomShape>("RoomShape_L"));
        battleRoom = map.SetupRoom(20.0f, 20.0f, Asset<RoomShape>("RoomShape_Single"));
        map.GenerateRoom(entrance, Asset<RoomData>("TestMission_Entrance"), RoomTemplateData::TEMPLATE::TEMPLATE_1,
                         Room::TYPE::TUTO);
        map.GenerateRoom(hall, Asset<RoomData>("TestMission_Hall"), RoomTemplateData::TEMPLATE::TEMPLATE_1,
                         Room::TYPE::FIGHT);
        map.GenerateRoom(battleRoom, Asset<RoomData>("TestMissionRoom"), RoomTemplateData::TEMPLATE::TEMPLATE_2,
                         Room::TYPE::LORD);
        map.SetupConnection(0.0f, 0.0f, RoomAroundTile::DIRECTION::RIGHT, 20.0f, 0.0f, RoomAroundTile::DIRECTION::LEFT);
        map.SetupConnection(20.0f, 0.0f, RoomAroundTile::DIRECTION::TOP, 20.0f, 20.0f, RoomAroundTile::DIRECTION::BOTTOM);
        map.SetStartRoom(entrance);
        hall->GetRoomTileData()->revealEvent = true;

        // The hall's event, in progress.
        auto event = Asset<DungeonEvent>("DungeonEvent_AbandonedForge");
        GameObject* eventObject = map.SpawnEvent(*event, glm::vec3(22.0f, 0.0f, 3.0f));
        EXPECT_NE(eventObject, nullptr);
        if (eventObject) {
            eventNode = eventObject->GetComponent<NodeDungeonEventDefault>();
            InitializeObject(*eventObject);
            eventNode->Setup(event, {Asset<Glyph>("Glyph_Ember")}, hall->GetPosition(), nullptr);
            eventNode->SetIsStarted(true);
            hall->AddNodeEvent(eventNode);
            DungeonManager::dungeonEvent = eventNode;
        }
        auto victory = std::make_shared<DungeonEventDialogActionRewardIncreaseAwakening>();
        victory->overrideAwakening = true;
        // Paid at the rest of a restore: 12 + 2 stays in level 2, so no awakening panel waits.
        victory->overridedAwakening = 2;
        DungeonManager::dungeonEventActionVictory = std::make_shared<DungeonManager::DungeonEventDialogActionList>(
            DungeonManager::DungeonEventDialogActionList{victory});

        // The mission's cinematic, from the template the mission names, one step played.
        GameObject* cinematicObject = app->Scenes().Instantiate(testMission->cinematicPrefab);
        EXPECT_NE(cinematicObject, nullptr) << testMission->cinematicPrefab;
        if (cinematicObject) {
            DungeonManager::cinematic = cinematicObject->GetComponent<Cindral::Dungeon::Interactive::Cinematic>();
            DungeonManager::cinematic->data->cinematicStepDone.insert(G("5a601411-1c32-430c-bdb0-d9037e5d9390"));
        }

        // The gauge, the modifiers, the prayer powers and the run.
        DungeonManager::dungeonAwakeGauge = std::make_shared<DungeonAwakeGauge>();
        DungeonManager::dungeonAwakeGauge->SetAwakeValue(12);
        // At 12 the levels 1 and 2 are reached: one modifier for each.
        DungeonManager::SetDungeonModifiers(
            {Asset<DungeonModifier>("DungeonModifier_RestlessDead"), Asset<DungeonModifier>("DungeonModifier_IronResolve")});
        DungeonManager::canticles = {Asset<Cindral::Hub::Canticle>("Canticle_Yssalune"),
                                     Asset<Cindral::Hub::Canticle>("Canticle_Hushmere")};
        DungeonManager::canticlesUsed = DungeonManager::CanticleList{DungeonManager::canticles[0]};
        Hub().currentDeployment = std::make_shared<Cindral::Hub::Deployment>();
        Hub().currentDeployment->awakeGauge = DungeonManager::dungeonAwakeGauge;

        // The sides and the squad.
        cindralSide = AddSide("Player_Cindral", 7, hall->GetPosition());
        vexilSide = AddSide("Player_Vexil", 2, battleRoom->GetPosition());
        aldren = SpawnUnit<Cindral::Dungeon::Entities::Forgewright, Cindral::Dungeon::Entities::ForgewrightDataBase>(
            "Forgewright_Aldren", aldrenGuid);
        maelis = SpawnUnit<Cindral::Dungeon::Entities::Forgewright, Cindral::Dungeon::Entities::ForgewrightDataBase>(
            "Forgewright_Maelis", maelisGuid);
        for (const auto& unit : {aldren, maelis}) {
            if (auto* node = unit->GetNodeComponent()) DungeonManager::cindralPlayables.push_back(node);
        }
    }

    // The battle in the map's third room, two full turns in, the reinforcement's turn.
    void StartBattle()
    {
        using namespace Cindral::Dungeon::Exploration;
        std::string error;
        battleScene = app->Scenes().LoadScene("TestMissionRoom", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(battleScene, nullptr) << error;
        app->Tick();
        GameObject* root = battleScene->GetRootGameObjects().front();
        InitializeObject(*root);
        battleRoomComponent = root->GetComponent<Room>();
        ASSERT_NE(battleRoomComponent, nullptr);
        battleRoomComponent->roomTemplate = root->FindChild("Template_2")->GetComponent<RoomTemplate>();
        BattleManager::room = battleRoomComponent;
        BattleManager::battleData = std::make_shared<BattleData>();
        BattleManager::battleData->roomData = battleRoomComponent->roomData;
        BattleManager::battleData->roomTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_2;
        entities = root->FindChild("Entities");
        // A placed barrier broken earlier in the battle: gone from the room, its GUID recorded.
        if (GameObject* broken = entities->FindChild("BrokenBarrier")) {
            if (auto* node = broken->GetComponent<Cindral::Dungeon::Entities::Node>()) node->Despawn();
            GameObject::DestroyImmediate(broken);
        }
        BattleManager::despawnedNodesGuid = {despawnedBarrierGuid};
        // The battle's start is announced, as its initialisation does (the statistics note it).
        Cindral::Dungeon::Battle::Tasks::TaskBattleInitialize::OnExecute.Invoke();

        // The squad stands in the battle room; a warrior joined the battle.
        for (const auto& unit : {aldren, maelis}) unit->refEntity()->SetParent(entities);
        app->Scenes().SetActiveScene(battleScene);
        reinforcement = SpawnUnit<Cindral::Dungeon::Entities::VexilWarrior, Cindral::Dungeon::Entities::VexilWarriorDataBase>(
            "Vexil Warrior", reinforcementGuid);
        reinforcement->refEntity()->SetParent(entities);
        app->Scenes().SetActiveScene(missionScene);

        // The turn order: every unit, the enemy's activity and the end of the turn.
        turns = root->GetComponent<Cindral::Dungeon::Battle::TurnManager>();
        ASSERT_NE(turns, nullptr);
        using Cindral::Dungeon::Battle::TurnEntityControllable;
        Cindral::Dungeon::Battle::TurnManager::TurnEntities order;
        // Fixed initiatives, whatever the units drew, so the order is known.
        const auto entry = [](Cindral::Dungeon::Entities::INodeControllable* unit, int initiative) {
            auto made = std::make_shared<TurnEntityControllable>(unit);
            made->SetInitiative(initiative);
            return made;
        };
        order.push_back(entry(aldren->GetNodeComponent(), 14));
        order.push_back(entry(Warden(), 12));
        order.push_back(entry(reinforcement->GetNodeComponent(), 11));
        order.push_back(entry(maelis->GetNodeComponent(), 9));
        order.push_back(turns->vexilActivity);
        order.push_back(turns->endTurn);
        turns->SetTurnEntities(order);
        turns->SetNbTurn(2);
        turns->SetTurnEntity(order[2]);

        // Objectives: the first started with a survival count, the second completed.
        const auto& objectives = battleRoomComponent->roomTemplate->data.objectives;
        ASSERT_EQ(objectives.size(), 2u);
        objectives[0]->Data()->isStarted = true;
        objectives[0]->Data()->startFullTurnSurvive = 1;
        objectives[1]->Data()->isStarted = true;
        objectives[1]->Data()->isCompleted = true;
    }

    GameObject* Placed(const char* name) const { return entities ? entities->FindChild(name) : nullptr; }
    Cindral::Dungeon::Entities::INodeControllable* Warden() const
    {
        GameObject* warden = Placed("Warden");
        return warden ? warden->GetComponent<Cindral::Dungeon::Entities::INodeControllable>() : nullptr;
    }

    Brasswick::Engine::Scene* missionScene = nullptr;
    Brasswick::Engine::Scene* battleScene = nullptr;
    Cindral::Dungeon::Exploration::RoomTile* entrance = nullptr;
    Cindral::Dungeon::Exploration::RoomTile* hall = nullptr;
    Cindral::Dungeon::Exploration::RoomTile* battleRoom = nullptr;
    Cindral::Dungeon::Exploration::NodeDungeonEventDefault* eventNode = nullptr;
    Cindral::Dungeon::Entities::NodePlayer* cindralSide = nullptr;
    Cindral::Dungeon::Entities::NodePlayer* vexilSide = nullptr;
    std::shared_ptr<Cindral::Dungeon::Entities::Forgewright> aldren;
    std::shared_ptr<Cindral::Dungeon::Entities::Forgewright> maelis;
    std::shared_ptr<Cindral::Dungeon::Entities::VexilWarrior> reinforcement;
    std::shared_ptr<Cindral::Hub::Mission> testMission;
    Cindral::Dungeon::Exploration::Room* battleRoomComponent = nullptr;
    GameObject* entities = nullptr;
    Cindral::Dungeon::Battle::TurnManager* turns = nullptr;
};

} // namespace SaveTests
