/*
 * Times route searches on two fixed maps, a scanned 30 x 30 battle graph and a 100 x 100 tile map
 * with prices. On each, a hand-written breadth-first search gives the baseline against which the
 * engine's own searches are read. Every benchmark builds its map before its timed loop, so
 * scanning and map making stay out of the figures. Both baselines number cells row by row, so
 * their fixed row widths must match the map they walk.
 */
#include "platform/core/Log.h"
#include "platform/pathfinding/FloodPath.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/HeightMapScanSource.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/tilegrid/TileGrid.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// The walls are marked with this bit and the graph's collision mask tests it, so both must use the
// same value.
constexpr std::uint32_t kObstacle = 1u << 2;

// A 30 x 30 battle grid with two long walls and a few pillars, as a room might have.
struct BattleGrid {
    Pathfinder pathfinder;
    std::shared_ptr<GridGraph> graph;

    BattleGrid()
    {
        auto source = std::make_shared<HeightMapScanSource>(glm::vec3(0.0f), 30, 30);
        // This wall leaves a gap only at z 24 to 29 and the next one only at z 0 to 5, so a route
        // between opposite corners must swing up, down and up again.
        for (int z = 0; z < 24; ++z) source->SetBlocked(9, z, kObstacle);
        for (int z = 6; z < 30; ++z) source->SetBlocked(19, z, kObstacle);
        for (int i = 0; i < 8; ++i) source->SetBlocked(3 + 3 * (i % 2), 4 + 3 * i, kObstacle);
        GridGraphSettings settings;
        settings.name = "1x1";
        settings.width = settings.depth = 30;
        settings.center = {15.0f, 0.0f, 15.0f};
        settings.cutCorners = false;
        settings.maxClimb = 0.6f;
        settings.collision.shape = IGraphScanSource::Shape::Ray;
        settings.collision.mask = kObstacle;
        // The source must be in place before Scan, which reads the walls through it.
        pathfinder.SetScanSource(source);
        graph = pathfinder.AddGridGraph(settings);
        pathfinder.Scan();
    }
};

// The yardstick: a plain breadth-first search over the graph's connections from one corner,
// visiting every reachable cell once.
void BM_BreadthFirst30(benchmark::State& state)
{
    BattleGrid grid;
    GridGraph& graph = *grid.graph;
    std::vector<int> parent(graph.Nodes().size());
    std::vector<int> queue(graph.Nodes().size());
    for (auto _ : state) {
        std::fill(parent.begin(), parent.end(), -1);
        int head = 0;
        int tail = 0;
        queue[tail++] = 0;
        // The start is its own parent: any value from 0 up means visited, so no cell is queued
        // twice and the queue never outgrows the node count.
        parent[0] = 0;
        while (head < tail) {
            const GridGraphNode& node = graph.Nodes()[queue[head++]];
            for (int direction = 0; direction < 8; ++direction) {
                if (!node.HasConnection(direction)) continue;
                // One step in z moves the index by a row of 30, so from cell 31 a step of +1 in
                // both x and z gives 62. The connection test above is the only guard against
                // leaving the grid.
                const int next = node.Index() + GridGraph::kDirectionX[direction] + GridGraph::kDirectionZ[direction] * 30;
                if (parent[next] < 0) {
                    parent[next] = node.Index();
                    queue[tail++] = next;
                }
            }
        }
        benchmark::DoNotOptimize(tail);
    }
}
BENCHMARK(BM_BreadthFirst30);

// Corner to corner, around both walls: the longest route of the room.
void BM_PathRequest30(benchmark::State& state)
{
    BattleGrid grid;
    for (auto _ : state) {
        Path path({0.5f, 0.0f, 0.5f}, {29.5f, 0.0f, 29.5f});
        // Limits the search for the end nodes to this graph.
        path.nearestNodeConstraint.graphMask = grid.graph->Mask();
        grid.pathfinder.ComputePath(path);
        benchmark::DoNotOptimize(path.totalCost);
    }
}
BENCHMARK(BM_PathRequest30);

void BM_Flood30(benchmark::State& state)
{
    BattleGrid grid;
    // Built once and computed again on each pass, unlike the path above, whose construction is
    // timed.
    FloodPath flood({0.5f, 0.0f, 0.5f});
    flood.nearestNodeConstraint.graphMask = grid.graph->Mask();
    for (auto _ : state) {
        grid.pathfinder.ComputeFlood(flood);
        benchmark::DoNotOptimize(flood.ReachedNodes().size());
    }
}
BENCHMARK(BM_Flood30);

// An exploration map: 100 x 100 with rooms (closed cells ringed by price-2 cells).
TileGrid MakeMap()
{
    TileGrid grid(100, 100);
    for (int room = 0; room < 16; ++room) {
        // Room 5 falls in column 1, row 1, so its closed cells start at (32, 32). The last room's
        // ring ends at 90, inside the map, and both corners stay free.
        const int x0 = 8 + (room % 4) * 24;
        const int y0 = 8 + (room / 4) * 24;
        for (int y = y0 - 1; y <= y0 + 10; ++y) {
            for (int x = x0 - 1; x <= x0 + 10; ++x) {
                if (x >= x0 && x < x0 + 10 && y >= y0 && y < y0 + 10) grid.SetWalkable(x, y, false);
                else grid.SetPrice(x, y, 2);
            }
        }
    }
    return grid;
}

void BM_TileBreadthFirst100(benchmark::State& state)
{
    const TileGrid grid = MakeMap();
    std::vector<int> parent(100 * 100);
    std::vector<int> queue(100 * 100);
    const int dx[] = {1, 0, -1, 0};
    const int dy[] = {0, 1, 0, -1};
    for (auto _ : state) {
        std::fill(parent.begin(), parent.end(), -1);
        int head = 0;
        int tail = 0;
        queue[tail++] = 0;
        parent[0] = 0;
        while (head < tail) {
            const int cell = queue[head++];
            const int x = cell % 100;
            const int y = cell / 100;
            for (int k = 0; k < 4; ++k) {
                const int nx = x + dx[k];
                const int ny = y + dy[k];
                // Neighbours are not bounds-checked here, so this relies on IsWalkable refusing
                // cells off the map; x = 100 would otherwise wrap into the next row. Prices are
                // ignored.
                if (!grid.IsWalkable(nx, ny)) continue;
                const int next = ny * 100 + nx;
                if (parent[next] < 0) {
                    parent[next] = cell;
                    queue[tail++] = next;
                }
            }
        }
        benchmark::DoNotOptimize(tail);
    }
}
BENCHMARK(BM_TileBreadthFirst100);

void BM_TileAStar100(benchmark::State& state)
{
    const TileGrid grid = MakeMap();
    for (auto _ : state) {
        std::vector<TilePoint> route = grid.FindPath({0, 0}, {99, 99});
        benchmark::DoNotOptimize(route.data());
    }
}
BENCHMARK(BM_TileAStar100);

} // namespace
