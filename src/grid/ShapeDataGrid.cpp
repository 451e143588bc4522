/*
 * Fills a grid's data record; the copy from another grid delegates to the value constructor, so
 * the fields are set in one place.
 */
#include "grid/ShapeDataGrid.h"

#include <utility>

namespace Cindral::Shapes {

ShapeDataGrid::ShapeDataGrid(const glm::vec3& offset, float nodeSize, ShapeVectors nodes, ShapeVectors slopes)
    : offset(offset), nodeSize(nodeSize), nodes(std::move(nodes)), slopes(std::move(slopes))
{
}

ShapeDataGrid::ShapeDataGrid(const IShapeGrid& other)
    : ShapeDataGrid(other.GetOffset(), other.GetNodeSize(), other.GetNodes(), other.GetSlopes())
{
}

} // namespace Cindral::Shapes
