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
        GridBenchRoom::LayFloorAndWalls(*scene, size);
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
