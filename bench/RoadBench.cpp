// Routing one road across a 15-room exploration map of 40 x 30 cells (headless, the shipped
// content and the map library scene). Goal: a road routed (door cells chosen, path searched,
// cells blocked) in under 3 times a plain breadth-first search between the same two door
// cells of the same grid. Each routing iteration also frees the road's cells again, so the
// next one routes on the same grid.
#include "boot/GameTypes.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/tilegrid/TileGrid.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Exploration;
namespace Engine = Brasswick::Engine;
using DIRECTION = RoomAroundTile::DIRECTION;

// Fifteen rooms, five columns by three rows seven cells apart, shapes taken in turn; the road
// runs from the bottom-left room to the top-right one, around the rooms between.
struct RoadMap {
    Engine::TypeRegistry types;
    Engine::ContentRegistry content{types};
    Engine::Application app{CINDRAL_BENCH_CONTENT_DIR};
    std::unique_ptr<Map> map;
    RoomConnection* road = nullptr;

    RoadMap()
    {
        Cindral::Boot::GameTypes::RegisterAssets(content);
        content.Load(CINDRAL_BENCH_CONTENT_DIR);
        Engine::ContentRegistry::SetCurrent(&content);
        Cindral::Boot::GameTypes::RegisterComponents(app.Components());
        std::string error;
        if (!app.Scenes().LoadScene("TestMapLibrary", Engine::LoadSceneMode::Additive, &error)) throw std::runtime_error(error);
        Engine::Scene* scene = app.Scenes().CreateScene("Exploration");
        app.Scenes().SetActiveScene(scene);
        app.Tick();
        Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(-17.0f, -12.0f, 0.0f), glm::vec3(23.0f, 18.0f, 0.0f));
        map = std::make_unique<Map>(nullptr, bounds, scene);
        const auto battleRoom = content.FindByName<RoomData>("Morkhal_Fight_01");
        const char* shapes[] = {"RoomShape_Single", "RoomShape_Square", "RoomShape_L"};
        int next = 0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 5; ++column) {
                const auto shape = content.FindByName<RoomShape>(shapes[next++ % 3]);
                RoomTile* room = map->SetupRoom(3.0f + 7.0f * column + map->offset.x, 3.0f + 7.0f * row + map->offset.y, shape);
                map->GenerateRoom(room, battleRoom, RoomTemplateData::TEMPLATE::TEMPLATE_1, Room::TYPE::FIGHT);
            }
        }
        road = map->SetupConnection(3.0f + map->offset.x, 3.0f + map->offset.y, DIRECTION::TOP, 31.0f + map->offset.x,
                                    17.0f + map->offset.y, DIRECTION::LEFT);
        if (!road || !Route()) throw std::runtime_error("the bench road cannot be routed");
    }
    ~RoadMap()
    {
        map.reset();
        app.Shutdown();
        Engine::ContentRegistry::SetCurrent(nullptr);
    }

    // Routes the road, then frees its cells for the next iteration.
    bool Route()
    {
        const bool routed = road->Generate();
        for (const glm::vec2& cell : road->GetPath()) {
            map->grid->SetWalkable(static_cast<int>(cell.x), static_cast<int>(cell.y), true);
        }
        return routed;
    }

    // The plain reference: a breadth-first flood over side-adjacent walkable cells from the
    // first door cell until it reaches the second; the number of steps.
    int PlainSearch(glm::vec2 from, glm::vec2 to) const
    {
        const Engine::TileGrid& grid = *map->grid;
        const int width = grid.Width();
        const int height = grid.Height();
        std::vector<std::int32_t> distance(static_cast<std::size_t>(width * height), -1);
        std::vector<std::int32_t> queue;
        queue.reserve(distance.size());
        const int start = static_cast<int>(from.y) * width + static_cast<int>(from.x);
        const int target = static_cast<int>(to.y) * width + static_cast<int>(to.x);
        distance[static_cast<std::size_t>(start)] = 0;
        queue.push_back(start);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int cell = queue[head];
            if (cell == target) return distance[static_cast<std::size_t>(cell)];
            const int x = cell % width;
            const int y = cell / width;
            const int steps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            for (const auto& step : steps) {
                const int nx = x + step[0];
                const int ny = y + step[1];
                if (!grid.IsWalkable(nx, ny)) continue;
                const int index = ny * width + nx;
                if (distance[static_cast<std::size_t>(index)] >= 0) continue;
                distance[static_cast<std::size_t>(index)] = distance[static_cast<std::size_t>(cell)] + 1;
                queue.push_back(index);
            }
        }
        return -1;
    }
};

RoadMap& Shared()
{
    static RoadMap shared;
    return shared;
}

void BM_RouteOneRoad(benchmark::State& state)
{
    RoadMap& setup = Shared();
    for (auto _ : state) {
        const bool routed = setup.Route();
        benchmark::DoNotOptimize(routed);
    }
    state.counters["cells"] = static_cast<double>(setup.road->GetPath().size());
}
BENCHMARK(BM_RouteOneRoad)->Unit(benchmark::kMicrosecond);

void BM_PlainBreadthFirstSameGrid(benchmark::State& state)
{
    RoadMap& setup = Shared();
    const glm::vec2 from = setup.road->GetPath().front();
    const glm::vec2 to = setup.road->GetPath().back();
    int steps = 0;
    for (auto _ : state) {
        steps = setup.PlainSearch(from, to);
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_PlainBreadthFirstSameGrid)->Unit(benchmark::kMicrosecond);

} // namespace
