#pragma once

#include "platform/pathfinding/IGraphScanSource.h"

#include <cstdint>
#include <vector>

namespace Brasswick::Engine {

// A scan source over a rectangle of unit cells: a ground height per cell (or a hole), and
// cells blocked on given layers. Stands in for physics in tests and headless tools.
// Cell (x, z) covers [origin.x + x, origin.x + x + 1) by [origin.z + z, origin.z + z + 1).
class HeightMapScanSource : public IGraphScanSource {
public:
    HeightMapScanSource(glm::vec3 origin, int width, int depth, float height = 0.0f,
                        std::uint32_t groundLayers = 1u);

    void SetHeight(int x, int z, float height);
    // No ground under the cell: ground rays pass through.
    void SetHole(int x, int z);
    // An obstacle on the cell, found by probes whose mask has a bit of `layers`; 0 clears it.
    void SetBlocked(int x, int z, std::uint32_t layers);

    std::optional<GroundHit> CastGround(const glm::vec3& origin, float maxDistance,
                                        std::uint32_t layerMask) const override;
    bool CheckObstacle(const ObstacleProbe& probe) const override;

private:
    struct Cell {
        float height = 0.0f;
        bool hole = false;
        std::uint32_t blocked = 0;
    };
    const Cell* CellAt(float worldX, float worldZ) const;
    Cell* CellAt(int x, int z);

    glm::vec3 origin;
    int width;
    int depth;
    std::uint32_t groundLayers;
    std::vector<Cell> cells;
};

} // namespace Brasswick::Engine
