#pragma once

#include "grid/IShapeGrid.h"

namespace Cindral::Shapes {

// The values of a grid shape, handed around as data; the collections are shared, not copied.
class ShapeDataGrid : public IShapeGrid {
public:
    ShapeDataGrid(const glm::vec3& offset, float nodeSize, ShapeVectors nodes, ShapeVectors slopes);
    explicit ShapeDataGrid(const IShapeGrid& other);

    glm::vec3 GetOffset() const override { return offset; }
    float GetNodeSize() const override { return nodeSize; }
    ShapeVectors GetNodes() const override { return nodes; }
    ShapeVectors GetSlopes() const override { return slopes; }

    glm::vec3 offset;
    float nodeSize;
    ShapeVectors nodes;
    ShapeVectors slopes;
};

} // namespace Cindral::Shapes
