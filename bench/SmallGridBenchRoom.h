#pragma once

// A square battle room of `size` x `size` cells as the benches see it: floor on "Ground", the
// wall runs of GridBenchRoom.h on "NotWalkable", a path finder, the walking and flying graphs
// scanned and both grids built over them.

#include "GridBenchRoom.h"

#include <memory>

struct SmallGridBenchRoom {
    explicit SmallGridBenchRoom(int size) : size(size)
    {
        Brasswick::Engine::Log::SetStderrEnabled(false);
        Brasswick::Rendering::EngineConfig::Initialize();
        app = std::make_unique<Brasswick::Engine::Application>(std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR));
        scene = app->Scenes().CreateScene("Bench");
        const int ground = Brasswick::Engine::Physics::NameToLayer("Ground");
        const int wall = Brasswick::Engine::Physics::NameToLayer("NotWalkable");
        Brasswick::Engine::GameObject* floor = scene->CreateGameObject("Floor");
        floor->SetLayer(ground);
        floor->GetTransform().SetPosition({size * 0.5f, 0.0f, size * 0.5f});
        floor->AddComponent<Brasswick::Engine::PlaneCollider>()->SetSize({static_cast<float>(size), static_cast<float>(size)});
        for (int x = 0; x < size; ++x) {
            for (int z = 0; z < size; ++z) {
                if (!GridBenchRoom::IsWall(x, z)) continue;
                Brasswick::Engine::GameObject* block = scene->CreateGameObject("Wall");
                block->SetLayer(wall);
                block->GetTransform().SetPosition({x + 0.5f, 0.5f, z + 0.5f});
                block->AddComponent<Brasswick::Engine::BoxCollider>()->SetSize({0.9f, 3.0f, 0.9f});
            }
        }
        pathfinder = scene->CreateGameObject("Battle")->AddComponent<Brasswick::Engine::Pathfinder>();
        app->Tick();
        const glm::vec3 center(size * 0.5f, -0.5f, size * 0.5f);
        walkingGraph = Cindral::Dungeon::Grids::GridManager::Create1x1Grid(size, size, center);
        flyingGraph = Cindral::Dungeon::Grids::GridManager::CreateFlyingGrid(size, size, center);
        pathfinder->Scan();
        auto config = std::make_shared<Cindral::Dungeon::Grids::GridConfigDefault>();
        walking = std::make_unique<Cindral::Dungeon::Grids::GridRoom>(size, size, walkingGraph, config, false);
        flying = std::make_unique<Cindral::Dungeon::Grids::GridRoom>(size, size, flyingGraph, config, true);
    }
    ~SmallGridBenchRoom()
    {
        walking.reset();
        flying.reset();
        app.reset();
        Brasswick::Rendering::EngineConfig::Reset();
    }

    int size;
    std::unique_ptr<Brasswick::Engine::Application> app;
    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::Pathfinder* pathfinder = nullptr;
    std::shared_ptr<Brasswick::Engine::GridGraph> walkingGraph;
    std::shared_ptr<Brasswick::Engine::GridGraph> flyingGraph;
    std::unique_ptr<Cindral::Dungeon::Grids::GridRoom> walking;
    std::unique_ptr<Cindral::Dungeon::Grids::GridRoom> flying;
};
