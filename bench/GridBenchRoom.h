#pragma once

// A battle room of 9 x 9 map cells as the benches see it: 90 x 90 cells of floor on "Ground",
// fixed wall runs on "NotWalkable" over about 15 % of the cells (runs of 6 across x every 6
// columns, runs of 3 across z every 6 rows), leaving corridors wide enough for large units,
// a path finder, the walking and flying graphs scanned, and both grids built over them.

#include "framework/rendering/EngineConfig.h"
#include "grid/GridConfigDefault.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct GridBenchRoom {
    static constexpr int kSize = 90;

    GridBenchRoom()
    {
        Brasswick::Engine::Log::SetStderrEnabled(false);
        Brasswick::Rendering::EngineConfig::Initialize();
        app = std::make_unique<Brasswick::Engine::Application>(std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR));
        scene = app->Scenes().CreateScene("Bench");
        Populate(*app);
    }
    // The same room in a scene of a world the bench already made (its content, units and
    // settings), which stays the bench's.
    GridBenchRoom(Brasswick::Engine::Application& host, Brasswick::Engine::Scene* into) : scene(into) { Populate(host); }
    ~GridBenchRoom()
    {
        walking.reset();
        flying.reset();
        if (app) {
            app.reset();
            Brasswick::Rendering::EngineConfig::Reset();
        }
    }

    // Whether a wall run covers the cell.
    static bool IsWall(int x, int z)
    {
        const bool across = x % 6 == 3 && z % 10 < 6;
        const bool along = z % 6 == 0 && x % 10 >= 6 && x % 10 < 9;
        return across || along;
    }

    // The floor of a size x size room and its wall runs, in the scene; the walls laid.
    static int LayFloorAndWalls(Brasswick::Engine::Scene& scene, int size)
    {
        const int ground = Brasswick::Engine::Physics::NameToLayer("Ground");
        const int wall = Brasswick::Engine::Physics::NameToLayer("NotWalkable");
        Brasswick::Engine::GameObject* floor = scene.CreateGameObject("Floor");
        floor->SetLayer(ground);
        floor->GetTransform().SetPosition({size * 0.5f, 0.0f, size * 0.5f});
        floor->AddComponent<Brasswick::Engine::PlaneCollider>()->SetSize({static_cast<float>(size), static_cast<float>(size)});
        int laid = 0;
        for (int x = 0; x < size; ++x) {
            for (int z = 0; z < size; ++z) {
                if (!IsWall(x, z)) continue;
                Brasswick::Engine::GameObject* block = scene.CreateGameObject("Wall");
                block->SetLayer(wall);
                block->GetTransform().SetPosition({x + 0.5f, 0.5f, z + 0.5f});
                block->AddComponent<Brasswick::Engine::BoxCollider>()->SetSize({0.9f, 3.0f, 0.9f});
                ++laid;
            }
        }
        return laid;
    }

    void Populate(Brasswick::Engine::Application& on)
    {
        walls = LayFloorAndWalls(*scene, kSize);
        pathfinder = scene->CreateGameObject("Battle")->AddComponent<Brasswick::Engine::Pathfinder>();
        on.Tick();
        const glm::vec3 center(kSize * 0.5f, -0.5f, kSize * 0.5f);
        walkingGraph = Cindral::Dungeon::Grids::GridManager::Create1x1Grid(kSize, kSize, center);
        flyingGraph = Cindral::Dungeon::Grids::GridManager::CreateFlyingGrid(kSize, kSize, center);
        pathfinder->Scan();
        Build();
    }

    void Build()
    {
        auto config = std::make_shared<Cindral::Dungeon::Grids::GridConfigDefault>();
        walking = std::make_unique<Cindral::Dungeon::Grids::GridRoom>(kSize, kSize, walkingGraph, config, false);
        flying = std::make_unique<Cindral::Dungeon::Grids::GridRoom>(kSize, kSize, flyingGraph, config, true);
    }

    // The yardstick: a plain breadth-first search over the same neighbour tables, visited flags
    // and a queue, walkable cells only, from `start`; with `stop`, only cells it flags. Returns
    // the cells visited.
    std::size_t PlainSearch(Cindral::Dungeon::Grids::GridNode* start, const std::vector<std::uint8_t>* stop = nullptr)
    {
        visited.assign(static_cast<std::size_t>(kSize) * kSize, 0);
        queue.clear();
        queue.push_back(start);
        visited[Index(*start)] = 1;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            for (Cindral::Dungeon::Grids::GridNode* next : queue[head]->GetBFSConnectedNodes()) {
                const std::size_t index = Index(*next);
                if (visited[index] || !next->Walkable() || (stop && !(*stop)[index])) continue;
                visited[index] = 1;
                queue.push_back(next);
            }
        }
        return queue.size();
    }
    static std::size_t Index(const Cindral::Dungeon::Grids::GridNode& node)
    {
        return static_cast<std::size_t>(node.x) * kSize + static_cast<std::size_t>(node.z);
    }

    std::unique_ptr<Brasswick::Engine::Application> app;
    Brasswick::Engine::Scene* scene = nullptr;
    Brasswick::Engine::Pathfinder* pathfinder = nullptr;
    std::shared_ptr<Brasswick::Engine::GridGraph> walkingGraph;
    std::shared_ptr<Brasswick::Engine::GridGraph> flyingGraph;
    std::unique_ptr<Cindral::Dungeon::Grids::GridRoom> walking;
    std::unique_ptr<Cindral::Dungeon::Grids::GridRoom> flying;
    int walls = 0;
    std::vector<std::uint8_t> visited;
    std::vector<Cindral::Dungeon::Grids::GridNode*> queue;
};
