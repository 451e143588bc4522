#pragma once

#include "support/BattleGridFixture.h"
#include "support/ContentUnits.h"
#include "support/GameContent.h"
#include "support/StandInNotes.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/EquipmentInstance.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Orbdrone.h"
#include "entities/OrbdroneDataBase.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/Grid.h"
#include "helpers/Search.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>
#include <string>
#include <vector>

namespace OrbdroneTests {

using namespace Cindral::Dungeon;
using Entities::NodeOrbdrone;
using Entities::NodeOrbdroneData;
using Exploration::DungeonManager;

// The battle grid room with its task manager, the player's and the enemy's sides, a commander
// of the player's (Aldren) and a warrior of the enemy's from the content set, and drones of
// "Orbdrone_Default" spawned on demand; every node has a GUID. Drones park on the battle's
// default points, here three fixed offsets.
class OrbdroneFixture : public BattleGridFixture {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    void SetUp() override
    {
        BattleGridFixture::SetUp();
        if (HasFatalFailure()) return;
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>();
        for (int frame = 0; frame < 10; ++frame) app->Tick();
        units.LoadBehaviourTrees();
        BuildGrids();
        grid = manager->GetGrid(GRID::Grid_1x1);
        ASSERT_NE(grid, nullptr);
        cindral = content.Named<Entities::Player>("Player_Cindral");
        vexil = content.Named<Entities::Player>("Player_Vexil");
        ASSERT_TRUE(cindral && vexil);
        for (const auto& asset : {cindral, vexil}) {
            auto* side = scene->CreateGameObject(asset->name + " side")->AddComponent<Entities::NodePlayer>();
            side->GetNodePlayerData()->player = asset;
            DungeonManager::players.push_back(side);
        }
        commander = units.Spawn<Entities::Forgewright>(*app, content.Named<Entities::ForgewrightDataBase>("Forgewright_Aldren"),
                                                       "Aldren", grid->GetNode(2, 2), cindral);
        warrior = units.Spawn<Entities::VexilWarrior>(*app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"),
                                                      "Warrior", grid->GetNode(8, 2), vexil);
        ASSERT_TRUE(commander && warrior);
        Identify(*commander);
        Identify(*warrior);
        auto* points = scene->CreateGameObject("Default drone points")->AddComponent<Entities::NodeOrbdronePoints>();
        points->points = {{glm::vec3(0.5f, 1.0f, 0.0f), nullptr}, {glm::vec3(-0.5f, 1.0f, 0.0f), nullptr},
                          {glm::vec3(0.0f, 1.5f, 0.5f), nullptr}};
        Battle::BattleManager::orbdroneDefaultPoints = points;
        Blackbox::StandInCalls::Clear();
    }

    void TearDown() override
    {
        Battle::BattleManager::orbdroneDefaultPoints = nullptr;
        units.Clear();
        DungeonManager::players.clear();
        Brasswick::Engine::Random::ResetSource();
        Cindral::Config::Search::Clear();
        Blackbox::StandInCalls::Clear();
        BattleGridFixture::TearDown();
    }

    // The node's object gets a GUID of its own when it has none (the mission's spawn gives
    // one), registered again under it.
    static Brasswick::Engine::Guid Identify(Entities::INode& node)
    {
        Entities::Node* grid = node.Get();
        Brasswick::Engine::GameObject* object = grid->GetGameObject();
        auto* id = object->GetComponent<Cindral::Saves::UniqueId>();
        if (id && !id->GetGuid().IsEmpty()) return id->GetGuid();
        if (!id) id = object->AddComponent<Cindral::Saves::UniqueId>();
        const auto guid = Brasswick::Engine::Guid::New();
        id->OverrideGuid(guid);
        Cindral::Config::Search::Nodes.Remove(grid);
        Cindral::Config::Search::Nodes.Add(grid);
        return guid;
    }

    // A drone spawned, set up, prepared and initialised on the cell, with its own GUID.
    NodeOrbdrone* Drone(const std::string& name, int x = 4, int z = 4)
    {
        auto* drone = units.Spawn<Entities::Orbdrone>(*app, content.Named<Entities::OrbdroneDataBase>("Orbdrone_Default"), name,
                                                      grid->GetNode(x, z), cindral);
        if (drone) Identify(*drone);
        return drone;
    }

    // A drone launcher given to the commander, naming the drone (none: names nobody).
    std::shared_ptr<Data::EquipmentInstance> Launcher(NodeOrbdrone* drone)
    {
        auto item = std::make_shared<Data::EquipmentInstance>(content.Named<Data::Equipment>("Orbdrone Cradle"), false);
        commander->Record().equipments.Add(item);
        if (drone) item->GetData<Data::EquipmentBehaviourOrbdroneData>()->Orbdrone(drone);
        return item;
    }

    static NodeOrbdroneData& Record(NodeOrbdrone* drone) { return *drone->GetNodeOrbdroneData(); }
    static Brasswick::Engine::Transform& TransformOf(Entities::INode* node) { return node->Get()->GetGameObject()->GetTransform(); }

    // Dispatches the task as a parent does, ticks until it has ended, then lets its steps play.
    bool Run(std::shared_ptr<Blackbox::Tasks::ITask> task, int frames = 30)
    {
        auto done = std::make_shared<bool>(false);
        Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && !*done; ++frame) app->Tick();
        for (int frame = 0; frame < 5; ++frame) app->Tick();
        return *done;
    }

    GameContent content;
    ContentUnits units;
    const Grids::Grid* grid = nullptr;
    std::shared_ptr<Entities::Player> cindral;
    std::shared_ptr<Entities::Player> vexil;
    Entities::NodeForgewright* commander = nullptr;
    Entities::NodeVexilWarrior* warrior = nullptr;
};

} // namespace OrbdroneTests
