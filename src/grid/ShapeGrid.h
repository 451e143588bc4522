#pragma once

#include "grid/IShapeGrid.h"
#include "grid/Shape.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Cindral::Shapes {

class ShapeDataGrid;

// One quad per cell, tilted by the cell's slope, with a second set of texture coordinates
// spanning all the cells (the larger extent fills the unit square, the other is centred).
class ShapeGrid : public Shape {
public:
    ShapeGrid(const glm::vec3& offset, float nodeSize, ShapeVectors nodes, ShapeVectors slopes);
    explicit ShapeGrid(const IShapeGrid& data);

    float NodeSize() const { return nodeSize; }
    // Ignored at 0 or below.
    void SetNodeSize(float value);
    const ShapeVectors& Nodes() const { return nodes; }
    const ShapeVectors& Slopes() const { return slopes; }
    // Of the cell coordinates, as (x, z), computed by the last build.
    const glm::vec2& BoundsMin() const { return boundsMin; }
    const glm::vec2& BoundsMax() const { return boundsMax; }
    const glm::vec2& NodeUVSize() const { return nodeUVSize; }

    ShapeGeometry GetGeometry() override;
    // None: the cells have no single edge.
    std::vector<Brasswick::Engine::Ray> GetRays(const Brasswick::Engine::Transform& transform) const override;
    static constexpr std::string_view kKind = "ShapeGrid";
    std::string_view KindName() const override { return kKind; }
    std::shared_ptr<ShapeDataGrid> CreateData() const;

private:
    float nodeSize = 1.0f;
    ShapeVectors nodes;
    ShapeVectors slopes;
    glm::vec2 boundsMin{0.0f};
    glm::vec2 boundsMax{0.0f};
    glm::vec2 nodeUVSize{0.0f};
};

} // namespace Cindral::Shapes
