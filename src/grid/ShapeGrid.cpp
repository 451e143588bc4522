/*
 * Turns a list of cells into one mesh of separate quads, four vertices and six indices per cell.
 * GetGeometry first measures the bounds of the cells, then places and tilts each quad and maps it
 * into those bounds. It also stores the bounds and the cell's texture size in the shape, so these
 * stay as they were until the next build, even after a setter call without listeners.
 */
#include "grid/ShapeGrid.h"

#include "grid/ShapeDataGrid.h"
#include "grid/ShapeMath.h"
#include "platform/render/Ray.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Cindral::Shapes {

namespace {

// To two decimals, halves to even (the default rounding mode).
float RoundTwoDecimals(float value)
{
    // For example, 0.125 becomes 0.12 and 0.375 becomes 0.38.
    return std::nearbyint(value * 100.0f) / 100.0f;
}

} // namespace

ShapeGrid::ShapeGrid(const glm::vec3& offset, float nodeSize, ShapeVectors nodes, ShapeVectors slopes)
{
    SetOffset(offset);
    this->nodeSize = nodeSize;
    this->nodes = std::move(nodes);
    this->slopes = std::move(slopes);
    // A node size of 2.5 gives 3; GetGeometry does not read this value.
    SetSmoothness(ShapeMath::TruncateToInt(nodeSize) + 1);
}

ShapeGrid::ShapeGrid(const IShapeGrid& data) : ShapeGrid(data.GetOffset(), data.GetNodeSize(), data.GetNodes(), data.GetSlopes()) {}

void ShapeGrid::SetNodeSize(float value)
{
    if (!std::isfinite(value) || value <= 0.0f) return;
    nodeSize = value;
    NotifyShapeModification();
}

ShapeGeometry ShapeGrid::GetGeometry()
{
    // Stands in for a missing collection, so a grid without nodes builds an empty geometry and one
    // without slopes stays flat.
    static const std::vector<glm::vec3> none;
    const std::vector<glm::vec3>& cells = nodes ? *nodes : none;
    const std::vector<glm::vec3>& tilts = slopes ? *slopes : none;
    const std::size_t count = cells.size();
    ShapeGeometry geometry(4 * count, 6 * count);

    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Inverted infinities let the first cell set both bounds; with no cells they stay infinite.
    // The y component holds the cell's z.
    boundsMin = {kInfinity, kInfinity};
    boundsMax = {-kInfinity, -kInfinity};
    for (const glm::vec3& cell : cells) {
        boundsMin = {std::min(boundsMin.x, cell.x), std::min(boundsMin.y, cell.z)};
        boundsMax = {std::max(boundsMax.x, cell.x), std::max(boundsMax.y, cell.z)};
    }
    const float dx = boundsMax.x - boundsMin.x;
    const float dz = boundsMax.y - boundsMin.y;
    float extent = std::max(dx, dz);
    // Cells all on one spot (or none) have no extent: one unit keeps the coordinates finite.
    if (!std::isfinite(extent) || extent <= 0.0f) extent = 1.0f;
    nodeUVSize = {1.0f / extent, 1.0f / extent};
    // Without cells the difference is not a number, and the gap falls back to 0.
    const float gap = std::isfinite(dx - dz) ? std::abs(dx - dz) * 0.5f : 0.0f;
    // Only the shorter side is shifted. Cells spanning 4 in x and 2 in z give extent 4, gap 1 and
    // a shift of (0, 0.25).
    const glm::vec2 centring(dx > dz ? 0.0f : gap, dx < dz ? 0.0f : gap);
    const glm::vec2 shift(RoundTwoDecimals(centring.x / extent), RoundTwoDecimals(centring.y / extent));

    const float half = nodeSize * 0.5f;
    for (std::size_t k = 0; k < count; ++k) {
        const glm::vec3& cell = cells[k];
        // A slope list shorter than the cell list leaves the remaining cells flat.
        const glm::vec3 slope = k < tilts.size() ? tilts[k] : glm::vec3(0.0f);
        // Cells are in node units on all three axes: with node size 2, cell (3, 1, 0) lies at (6,
        // 2, 0) from the offset.
        const glm::vec3 center = offset + cell * nodeSize;
        glm::vec3* quad = &geometry.vertices[4 * k];
        quad[0] = center + glm::vec3(-half, 0.0f, -half);
        quad[1] = center + glm::vec3(-half, 0.0f, half);
        quad[2] = center + glm::vec3(half, 0.0f, half);
        quad[3] = center + glm::vec3(half, 0.0f, -half);
        // An x slope takes precedence, and z is then ignored. Corners move only vertically, so the
        // footprint stays square: node size 2 and 45 degrees raise the low-z edge by 1 and lower
        // the high-z edge by 1.
        if (slope.x != 0.0f) {
            const float t = half * std::tan(slope.x * ShapeMath::kDegToRad);
            quad[0].y += t;
            quad[3].y += t;
            quad[1].y -= t;
            quad[2].y -= t;
        } else if (slope.z != 0.0f) {
            const float t = half * std::tan(slope.z * ShapeMath::kDegToRad);
            quad[0].y -= t;
            quad[1].y -= t;
            quad[2].y += t;
            quad[3].y += t;
        }
        // Half a cell is taken off because the cell coordinate marks the quad's centre. In the 4
        // by 2 example, cell (0, 0) starts at (-0.125, 0.125) and is 0.25 wide.
        const glm::vec2 base =
            glm::vec2((cell.x - boundsMin.x) / extent, (cell.z - boundsMin.y) / extent) - nodeUVSize * 0.5f + shift;
        const glm::vec2 corners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        for (int r = 0; r < 4; ++r) {
            geometry.colors[4 * k + r] = glm::vec4(1.0f);
            geometry.uvs[4 * k + r] = corners[r];
            geometry.uvs2[4 * k + r] = base + corners[r] * nodeUVSize;
        }
        const int v = static_cast<int>(4 * k);
        int* triangle = &geometry.triangles[6 * k];
        triangle[0] = v + 2;
        triangle[1] = v;
        triangle[2] = v + 1;
        triangle[3] = v + 3;
        triangle[4] = v;
        triangle[5] = v + 2;
    }
    return geometry;
}

std::vector<Brasswick::Engine::Ray> ShapeGrid::GetRays(const Brasswick::Engine::Transform& /*transform*/) const
{
    return {};
}

std::shared_ptr<ShapeDataGrid> ShapeGrid::CreateData() const
{
    // Bounds are left out; a grid made from this data computes them in its own build.
    return std::make_shared<ShapeDataGrid>(offset, nodeSize, nodes, slopes);
}

} // namespace Cindral::Shapes
