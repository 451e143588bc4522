#pragma once

#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/HeightMapScanSource.h"
#include "platform/pathfinding/Pathfinder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A 30 x 30 battle-like grid with walls, read through a height-map scan source: cell (x, z)
// has its centre at (x + 0.5, 0, z + 0.5). '#' cells are blocked on the obstacle layer.
// Straight steps cost 10, diagonal 14, plus the entered cell's penalty; no corner cutting.
namespace WalledGrid {

constexpr int kSize = 30;
constexpr std::uint32_t kObstacleLayer = 1u << 2;

inline std::vector<std::string> Layout()
{
    std::vector<std::string> rows(kSize, std::string(kSize, '.'));
    for (int z = 0; z < 24; ++z) rows[z][9] = '#';           // wall open at the top
    for (int z = 6; z < kSize; ++z) rows[z][19] = '#';       // wall open at the bottom
    for (int x = 22; x < 28; ++x) rows[12][x] = '#';         // a sealed room: x 22..27, z 12..17
    for (int x = 22; x < 28; ++x) rows[17][x] = '#';
    for (int z = 12; z < 18; ++z) rows[z][22] = rows[z][27] = '#';
    std::uint32_t seed = 12345;
    for (int i = 0; i < 120; ++i) {                           // scattered rocks
        seed = seed * 1103515245u + 12345u;
        const int x = static_cast<int>((seed >> 8) % kSize);
        seed = seed * 1103515245u + 12345u;
        const int z = static_cast<int>((seed >> 8) % kSize);
        // Only between the walls, and left of the first wall away from its gap and the corners.
        const bool between = x >= 10 && x <= 18;
        const bool left = x <= 8 && z >= 6 && z <= 20;
        if (rows[z][x] == '.' && (between || left)) rows[z][x] = '#';
    }
    return rows;
}

inline Brasswick::Engine::GridGraphSettings Settings(std::string name = "1x1")
{
    Brasswick::Engine::GridGraphSettings settings;
    settings.name = std::move(name);
    settings.width = kSize;
    settings.depth = kSize;
    settings.center = {kSize * 0.5f, 0.0f, kSize * 0.5f};
    settings.cutCorners = false;
    settings.maxClimb = 0.6f;
    settings.collision.shape = Brasswick::Engine::IGraphScanSource::Shape::Ray;
    settings.collision.diameter = 0.0f;
    settings.collision.height = 100.0f;
    settings.collision.mask = kObstacleLayer;
    return settings;
}

inline std::shared_ptr<Brasswick::Engine::HeightMapScanSource> Source(const std::vector<std::string>& rows)
{
    auto source = std::make_shared<Brasswick::Engine::HeightMapScanSource>(glm::vec3(0.0f), kSize, kSize);
    for (int z = 0; z < kSize; ++z) {
        for (int x = 0; x < kSize; ++x) {
            if (rows[z][x] == '#') source->SetBlocked(x, z, kObstacleLayer);
        }
    }
    return source;
}

inline glm::vec3 Cell(int x, int z) { return {x + 0.5f, 0.0f, z + 0.5f}; }

} // namespace WalledGrid
