#pragma once

// The world a bench's battle runs in: the game's content and components, a "Mission" scene
// (with one more scene loaded into it when named), the units' behaviour trees, the library's
// gameplay settings and the three sides. Units spawned with SpawnOnCell go in `units`.

#include "ai/AiTypes.h"
#include "boot/GameTypes.h"
#include "entities/CindralLibrary.h"
#include "entities/IEntity.h"
#include "entities/NodeControllableData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "framework/rendering/EngineConfig.h"
#include "grid/GridConfigDefault.h"
#include "grid/GridManager.h"
#include "grid/GridRoom.h"
#include "helpers/Search.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/TypeRegistry.h"
#include "saves/GameplayConfig.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>
#include <vector>

struct BenchBattle {
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry content{types};
    Brasswick::Engine::Application app{CINDRAL_BENCH_CONTENT_DIR};
    Brasswick::Engine::Scene* scene = nullptr;
    std::vector<std::shared_ptr<Cindral::Dungeon::Entities::IEntity>> units;
    std::shared_ptr<Cindral::Dungeon::Entities::Player> cindral;
    std::shared_ptr<Cindral::Dungeon::Entities::Player> vexil;

    explicit BenchBattle(const char* extraScene = nullptr)
    {
        using namespace Cindral::Dungeon::Entities;
        Brasswick::Engine::Log::SetStderrEnabled(false);
        Cindral::Boot::GameTypes::RegisterAssets(content);
        Cindral::Boot::GameTypes::RegisterComponents(app.Components());
        // The animation hooks before the controllers that name them are read, as the game's start does.
        Cindral::Boot::GameTypes::RegisterStateBehaviours(app.Animation().Hooks());
        content.Load(CINDRAL_BENCH_CONTENT_DIR);
        Brasswick::Engine::ContentRegistry::SetCurrent(&content);
        scene = app.Scenes().CreateScene("Mission");
        app.Scenes().SetActiveScene(scene);
        if (extraScene) app.Scenes().LoadScene(extraScene, Brasswick::Engine::LoadSceneMode::Additive);
        Brasswick::Rendering::EngineConfig::Initialize();
        // The units' trees are built from the game's AI node types, as the launcher's are.
        Cindral::Dungeon::AI::AiTypes::Register(nodes, kinds);
        NodeControllableData::SetBehaviourTrees(
            NodeControllableData::ContentBehaviourTrees(CINDRAL_BENCH_CONTENT_DIR, nodes, kinds));
        auto* library = scene->CreateGameObject("CindralLibrary")->AddComponent<CindralLibrary>();
        library->gameplayConfig = content.FindByName<Cindral::Boot::GameplayConfig>("GameplayConfig_Default");
        cindral = content.FindByName<Player>("Player_Cindral");
        vexil = content.FindByName<Player>("Player_Vexil");
        for (const char* name : {"Player_Cindral", "Player_Vexil", "Player_Kyrathi"}) {
            auto* side = scene->CreateGameObject(name)->AddComponent<NodePlayer>();
            side->GetNodePlayerData()->player = content.FindByName<Player>(name);
            Cindral::Dungeon::Exploration::DungeonManager::players.push_back(side);
        }
    }
    ~BenchBattle()
    {
        units.clear();
        Cindral::Dungeon::Exploration::DungeonManager::players.clear();
        Cindral::Dungeon::Battle::BattleManager::gridManager = nullptr;
        Cindral::Dungeon::Entities::NodeControllableData::SetBehaviourTrees({});
        Cindral::Config::Search::Clear();
        Brasswick::Engine::ContentRegistry::SetCurrent(nullptr);
        Brasswick::Rendering::EngineConfig::Reset();
    }
    // An open floor of size x size cells on "Ground", its walking graph scanned and the grid over
    // it handed to a new grid manager (put in `manager`), so units find their cells as the
    // battle's do.
    Cindral::Dungeon::Grids::GridRoom* OpenFloor(int size, Cindral::Dungeon::Grids::GridManager*& manager)
    {
        using Cindral::Dungeon::Grids::GridManager;
        const float half = size * 0.5f;
        Brasswick::Engine::GameObject* floor = scene->CreateGameObject("Floor");
        floor->SetLayer(Brasswick::Engine::Physics::NameToLayer("Ground"));
        floor->GetTransform().SetPosition({half, 0.0f, half});
        floor->AddComponent<Brasswick::Engine::PlaneCollider>()->SetSize({static_cast<float>(size), static_cast<float>(size)});
        Brasswick::Engine::GameObject* battle = scene->CreateGameObject("Battle");
        auto* pathfinder = battle->AddComponent<Brasswick::Engine::Pathfinder>();
        manager = battle->AddComponent<GridManager>();
        manager->Initialize();
        app.Tick();
        auto graph = GridManager::Create1x1Grid(size, size, glm::vec3(half, -0.5f, half));
        pathfinder->Scan();
        auto room = std::make_unique<Cindral::Dungeon::Grids::GridRoom>(
            size, size, graph, std::make_shared<Cindral::Dungeon::Grids::GridConfigDefault>(), false);
        Cindral::Dungeon::Grids::GridRoom* grid = room.get();
        manager->SetGrid(GridManager::GRID::Grid_1x1, std::move(room));
        return grid;
    }

    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;
};
