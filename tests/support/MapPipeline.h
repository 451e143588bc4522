#pragma once

// Builds an exploration map in the order the mission's generation does: the seeded room graph,
// bounds from its cells widened by 10, one room tile per cell (in the generator's order) with a
// random shape, one road per connection shortest first, then every room laid, every road
// routed (stopping at the first that cannot be), every room's doors and the floor. No test
// framework here, so the benchmarks build their maps through it too.

#include "framework/DelaunayDungeon/Cell.h"
#include "framework/DelaunayDungeon/DelaunayGeneration.h"
#include "framework/DelaunayDungeon/Edge.h"
#include "framework/DelaunayDungeon/Vertex.h"
#include "framework/Libraries/MapLibrary.h"
#include "platform/core/Random.h"
#include "platform/render/Bounds.h"
#include "platform/routines/RoutineRunner.h"
#include "tasks/exploration/ConvChainMaker.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomAroundTile.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace MapPipeline {

using Brasswick::DelaunayDungeon::DelaunayGeneration;
using Brasswick::DelaunayDungeon::Edge;
using Brasswick::DelaunayDungeon::Vertex;
using Cindral::Dungeon::Exploration::Map;
using Cindral::Dungeon::Exploration::RoomAroundTile;
using Cindral::Dungeon::Exploration::RoomConnection;
using Cindral::Dungeon::Exploration::RoomTile;

// Both corners start at (0, 0) and take in every cell's box; then 10 more on every side.
inline Brasswick::Engine::Bounds BoundsOf(const DelaunayGeneration& generation)
{
    glm::vec2 min(0.0f);
    glm::vec2 max(0.0f);
    for (const auto& cell : generation.GetCells()) {
        const glm::vec2 half(static_cast<float>(cell->sizeX), static_cast<float>(cell->sizeY));
        min = glm::min(min, cell->position - half);
        max = glm::max(max, cell->position + half);
    }
    Brasswick::Engine::Bounds bounds;
    bounds.SetMinMax(glm::vec3(min.x - 10.0f, min.y - 10.0f, 0.0f), glm::vec3(max.x + 10.0f, max.y + 10.0f, 0.0f));
    return bounds;
}

// The generator numbers a room's sides otherwise than the room tiles do: mapped by name.
inline RoomAroundTile::DIRECTION Side(Vertex::DIRECTION side)
{
    switch (side) {
    case Vertex::DIRECTION::TOP: return RoomAroundTile::DIRECTION::TOP;
    case Vertex::DIRECTION::LEFT: return RoomAroundTile::DIRECTION::LEFT;
    case Vertex::DIRECTION::RIGHT: return RoomAroundTile::DIRECTION::RIGHT;
    case Vertex::DIRECTION::BOTTOM: return RoomAroundTile::DIRECTION::BOTTOM;
    }
    return RoomAroundTile::DIRECTION::LEFT;
}

// The generator's connections, shortest first; equal lengths keep the generator's order.
inline std::vector<const Edge*> ShortestFirst(const DelaunayGeneration& generation)
{
    std::vector<const Edge*> edges;
    for (const auto& edge : generation.GetConnectedEdges()) edges.push_back(edge.get());
    const auto length = [](const Edge* edge) {
        return glm::distance(edge->GetNode0()->GetPosition(), edge->GetNode1()->GetPosition());
    };
    std::stable_sort(edges.begin(), edges.end(),
                     [&](const Edge* a, const Edge* b) { return length(a) < length(b); });
    return edges;
}

// Rooms and roads set up on a new map; `setUp` false when a room or a road could not be.
struct SetUpMap {
    std::unique_ptr<Map> map;
    bool setUp = true;
};

inline SetUpMap Setup(const DelaunayGeneration& generation, Brasswick::Engine::GameObject* parent,
                      Brasswick::Engine::Scene* scene = nullptr)
{
    SetUpMap built{std::make_unique<Map>(parent, BoundsOf(generation), scene)};
    const auto* library = Brasswick::Libraries::MapLibrary::Instance();
    for (const auto& cell : generation.GetCells()) {
        auto shape = std::dynamic_pointer_cast<Cindral::Dungeon::Exploration::RoomShape>(
            library ? library->GetRandomRoomShape() : nullptr);
        if (!built.map->SetupRoom(cell->position.x, cell->position.y, std::move(shape))) {
            built.setUp = false;
        }
    }
    for (const Edge* edge : ShortestFirst(generation)) {
        const Vertex* from = edge->GetNode0();
        const Vertex* to = edge->GetNode1();
        const glm::vec2 start = from->GetPosition();
        const glm::vec2 end = to->GetPosition();
        if (!built.map->SetupConnection(start.x, start.y, Side(edge->GetEdgeDirection(from)), end.x, end.y,
                                        Side(edge->GetEdgeDirection(to)))) {
            built.setUp = false;
        }
    }
    return built;
}

// Rooms, roads, doors and floor; false at the first road that cannot be laid, with nothing
// after it laid.
inline bool Generate(Map& map)
{
    for (RoomTile* room : map.GetRoomTiles()) {
        map.GenerateRoom(room, nullptr, Cindral::Dungeon::Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_1,
                         Cindral::Dungeon::Exploration::Room::TYPE::FIGHT);
    }
    for (RoomConnection* connection : map.GetRoomConnections()) {
        if (!map.GenerateConnection(connection)) return false;
    }
    for (RoomTile* room : map.GetRoomTiles()) room->GenerateDoors();
    map.GenerateFloor();
    return true;
}

// The map library's floor sample repeated over a side x side grid: a floor pattern that lays
// the same holes on every build.
inline Cindral::Dungeon::Exploration::ConvChainMaker::Grid TiledSample(const Brasswick::Libraries::MapLibrary& library,
                                                                       int side)
{
    using Grid = Cindral::Dungeon::Exploration::ConvChainMaker::Grid;
    const Grid sample = Grid::FromMapLibrary(library);
    Grid grid(side, side);
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) grid.Set(x, y, sample.Get(x % sample.Width(), y % sample.Height()));
    }
    return grid;
}

// The room graph of `rooms` rooms from the shared generator as it stands (seed it first);
// null when the generator fails.
inline std::unique_ptr<DelaunayGeneration> Graph(int rooms)
{
    auto generation = std::make_unique<DelaunayGeneration>(rooms, 5, 0, 1, false);
    Brasswick::Engine::RoutineRunner runner;
    int owner = 0;
    runner.Start(&owner, generation->StartGeneration(0));
    runner.Clear();
    if (generation->HasFailed()) return nullptr;
    return generation;
}

// The whole build from one seed: graph, set-up, the given floor pattern, generation. `built`
// false when any stage failed.
struct BuiltMap {
    std::unique_ptr<DelaunayGeneration> graph;
    std::unique_ptr<Map> map;
    bool built = false;
};

inline BuiltMap Build(std::uint32_t seed, int rooms, const Cindral::Dungeon::Exploration::ConvChainMaker::Grid& pattern,
                      Brasswick::Engine::GameObject* parent, Brasswick::Engine::Scene* scene = nullptr)
{
    Brasswick::Engine::Random::InitState(seed);
    BuiltMap result;
    result.graph = Graph(rooms);
    if (!result.graph) return result;
    SetUpMap setUp = Setup(*result.graph, parent, scene);
    result.map = std::move(setUp.map);
    result.map->SetFloorPattern(pattern);
    result.built = setUp.setUp && Generate(*result.map);
    return result;
}

} // namespace MapPipeline
