/*
 * Sets up path-finding and the battle grid in one constructor, in a fixed order: the graph is
 * registered, the scan source learns its blocked cells, the scan runs, and the grid is built on
 * the scanned graph.
 */
#pragma once

#include "grid/Grid.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/HeightMapScanSource.h"
#include "platform/pathfinding/Pathfinder.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>

// A flat battle grid of width x depth cells over a scanned path-finding graph, cell (0, 0) at
// (0.5, 0, 0.5), with the listed cells blocked by an obstacle.
struct ScannedGrid {
    static constexpr std::uint32_t kObstacle = 1u << 4;

    ScannedGrid(int width, int depth, std::initializer_list<glm::ivec2> blocked = {})
    {
        Brasswick::Engine::GridGraphSettings settings;
        settings.name = "1x1";
        settings.width = width;
        settings.depth = depth;
        // Half the size on each axis puts the corner at the origin: 4 x 6 cells centre on (2, 0,
        // 3).
        settings.center = {width * 0.5f, 0.0f, depth * 0.5f};
        settings.collision.shape = Brasswick::Engine::IGraphScanSource::Shape::Ray;
        settings.collision.diameter = 0.0f;
        // The same bit marks the blocked cells below; with another mask the scan would not look
        // for them.
        settings.collision.mask = kObstacle;
        graph = pathfinder.AddGridGraph(settings);
        auto source = std::make_shared<Brasswick::Engine::HeightMapScanSource>(glm::vec3(0.0f), width, depth);
        for (const glm::ivec2& cell : blocked) source->SetBlocked(cell.x, cell.y, kObstacle);
        pathfinder.SetScanSource(source);
        pathfinder.Scan();
        grid = std::make_unique<Cindral::Dungeon::Grids::Grid>(width, depth, graph);
    }

    // Members are destroyed in reverse order, so the grid goes before the graph and the
    // pathfinder.
    Brasswick::Engine::Pathfinder pathfinder;
    std::shared_ptr<Brasswick::Engine::GridGraph> graph;
    std::unique_ptr<Cindral::Dungeon::Grids::Grid> grid;
};
