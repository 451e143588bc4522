/*
 * Answers ground and obstacle queries from a flat array of unit cells, stored row by row along x.
 * The setters address cells by integer index and the queries by world position, each through its
 * own CellAt overload. Both overloads return null outside the rectangle, so a stray setter does
 * nothing and a stray query finds neither ground nor obstacle.
 */
#include "platform/pathfinding/HeightMapScanSource.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

// Negative sizes become 0. The cell count must read the clamped members through `this->`, because
// the bare names mean the raw parameters here; width and depth must stay declared before cells.
HeightMapScanSource::HeightMapScanSource(glm::vec3 origin, int width, int depth, float height,
                                         std::uint32_t groundLayers)
    : origin(origin), width(std::max(width, 0)), depth(std::max(depth, 0)), groundLayers(groundLayers),
      cells(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->depth), Cell{height, false, 0})
{
}

HeightMapScanSource::Cell* HeightMapScanSource::CellAt(int x, int z)
{
    if (x < 0 || z < 0 || x >= width || z >= depth) {
        return nullptr;
    }
    return &cells[static_cast<std::size_t>(z) * width + x];
}

const HeightMapScanSource::Cell* HeightMapScanSource::CellAt(float worldX, float worldZ) const
{
    // Floor, not a plain cast: an offset of -0.5 gives -1 and is rejected, while truncation would
    // put it in cell 0.
    const float fx = std::floor(worldX - origin.x);
    const float fz = std::floor(worldZ - origin.z);
    // Written as a negated conjunction so that a NaN coordinate also fails, before the casts to an
    // index.
    if (!(fx >= 0.0f && fz >= 0.0f && fx < static_cast<float>(width) && fz < static_cast<float>(depth))) {
        return nullptr;
    }
    return &cells[static_cast<std::size_t>(fz) * width + static_cast<std::size_t>(fx)];
}

void HeightMapScanSource::SetHeight(int x, int z, float height)
{
    if (Cell* cell = CellAt(x, z)) {
        cell->height = height;
        // Giving a cell a height also fills its hole.
        cell->hole = false;
    }
}

void HeightMapScanSource::SetHole(int x, int z)
{
    if (Cell* cell = CellAt(x, z)) {
        cell->hole = true;
    }
}

void HeightMapScanSource::SetBlocked(int x, int z, std::uint32_t layers)
{
    if (Cell* cell = CellAt(x, z)) {
        cell->blocked = layers;
    }
}

std::optional<IGraphScanSource::GroundHit> HeightMapScanSource::CastGround(const glm::vec3& rayOrigin, float maxDistance,
                                                                           std::uint32_t layerMask) const
{
    const Cell* cell = CellAt(rayOrigin.x, rayOrigin.z);
    if (!cell || cell->hole || (layerMask & groundLayers) == 0) {
        return std::nullopt;
    }
    const float drop = rayOrigin.y - cell->height;
    // A ray from y 100 over height 30 drops 70: it hits with maxDistance 70 and misses with 69.
    // Ground above the ray's origin is a miss too.
    if (drop < 0.0f || drop > maxDistance) {
        return std::nullopt;
    }
    return GroundHit{{rayOrigin.x, cell->height, rayOrigin.z}, {0.0f, 1.0f, 0.0f}};
}

bool HeightMapScanSource::CheckObstacle(const ObstacleProbe& probe) const
{
    const Cell* cell = CellAt(probe.base.x, probe.base.z);
    return cell && (cell->blocked & probe.mask) != 0;
}

} // namespace Brasswick::Engine
