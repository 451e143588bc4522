#pragma once

#include "grid/IShape.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Shapes {

// Cell coordinates or slope angles of a grid shape. Shared between the records and shapes made
// from one another, never copied; null reads as empty.
using ShapeVectors = std::shared_ptr<const std::vector<glm::vec3>>;

// A set of grid cells that follow the floor's slope: cell size, cells, one slope per cell
// (degrees about x and about z) in cell order.
class IShapeGrid : public virtual IShape {
public:
    virtual float GetNodeSize() const = 0;
    virtual ShapeVectors GetNodes() const = 0;
    virtual ShapeVectors GetSlopes() const = 0;
};

} // namespace Cindral::Shapes
