#pragma once

#include <memory>

namespace Cindral::Shapes {

class IShape;
class Shape;

// Builds the live shape that matches the data's kind.
class ShapeFactory {
public:
    // Tried as circle, cone, rectangle, ring, then grid; data of none of these kinds gives a
    // circle of range 1 and smoothness 10 at the data's offset.
    static std::shared_ptr<Shape> Create(const IShape& data);
};

} // namespace Cindral::Shapes
