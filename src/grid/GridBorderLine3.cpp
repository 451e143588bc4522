/*
 * Turns one side of a cell into two end points in space and gives that side a number for exclusion
 * sets. The constructor takes the cell's position, bounds and slope, picks the two corners by
 * side, then sets their heights in a last step. The hash rests only on the cell's array place and
 * its grid's depth, so it needs no geometry.
 */
#include "grid/GridBorderLine3.h"

#include "grid/Grid.h"
#include "grid/GridNode.h"

#include <cmath>

namespace Cindral::Dungeon::Grids {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// Cells outside any grid are numbered as in a grid this deep.
constexpr unsigned kLooseCellDepth = 1u << 13;

} // namespace

int GridBorderLine3::GetCellHashCode(const GridNode& cell)
{
    const Grid* grid = cell.GetGrid();
    const unsigned depth = grid ? static_cast<unsigned>(grid->Depth()) : kLooseCellDepth;
    // Unsigned, so that a far cell wraps instead of overflowing.
    const unsigned index = static_cast<unsigned>(cell.x) * depth + static_cast<unsigned>(cell.z);
    // With a depth of 10, cell (2, 3) has index 23 and hash 92, so its sides take 92 to 95. Cells
    // at the same place in two grids of equal depth share these numbers.
    return static_cast<int>(index * 4u);
}

// The cell is read at once and must not be null.
GridBorderLine3::GridBorderLine3(GridNode* gridNode, POSITION position, float yOffset)
    : gridNode(gridNode), position(position)
{
    const glm::vec3 p = gridNode->Position();
    const glm::vec3 size = gridNode->GetBounds().Size();
    const float w = size.x * 0.5f;
    const float d = size.z * 0.5f;
    // The rise is measured over half the x size for both tilts, which equals d on a square cell.
    const float h = w;
    const float y = p.y + yOffset;
    const float tx = std::tan(gridNode->slope.x * kDegreesToRadians);
    const float tz = std::tan(gridNode->slope.z * kDegreesToRadians);

    // Heights of the first and second point: a slope about x wins over one about z.
    float first = y;
    float second = y;
    const bool aboutX = gridNode->slope.x != 0.0f;
    const bool aboutZ = gridNode->slope.z != 0.0f;
    // Each side ends at the corner where the next begins, heights included. With h = 0.5 and a 45
    // degree slope about z, LEFT lies at y - 0.5, RIGHT at y + 0.5, and TOP climbs from one to the
    // other.
    switch (position) {
    case POSITION::LEFT:
        points = {glm::vec3(p.x - w, 0.0f, p.z - d), glm::vec3(p.x - w, 0.0f, p.z + d)};
        if (aboutX) {
            first = y + h * tx;
            second = y - h * tx;
        } else if (aboutZ) {
            first = y - h * tz;
            second = y - h * tz;
        }
        break;
    case POSITION::TOP:
        points = {glm::vec3(p.x - w, 0.0f, p.z + d), glm::vec3(p.x + w, 0.0f, p.z + d)};
        if (aboutX) {
            first = y - h * tx;
            second = y - h * tx;
        } else if (aboutZ) {
            first = y - h * tz;
            second = y + h * tz;
        }
        break;
    case POSITION::RIGHT:
        points = {glm::vec3(p.x + w, 0.0f, p.z + d), glm::vec3(p.x + w, 0.0f, p.z - d)};
        if (aboutX) {
            first = y - h * tx;
            second = y + h * tx;
        } else if (aboutZ) {
            first = y + h * tz;
            second = y + h * tz;
        }
        break;
    case POSITION::BOTTOM:
        points = {glm::vec3(p.x + w, 0.0f, p.z - d), glm::vec3(p.x - w, 0.0f, p.z - d)};
        if (aboutX) {
            first = y + h * tx;
            second = y + h * tx;
        } else if (aboutZ) {
            first = y + h * tz;
            second = y - h * tz;
        }
        break;
    }
    points[0].y = first;
    points[1].y = second;
}

} // namespace Cindral::Dungeon::Grids
