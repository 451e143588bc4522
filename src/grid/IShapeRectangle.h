#pragma once

#include "grid/IShape.h"

namespace Cindral::Shapes {

// A rectangle: its width, its length (the range) and its direction in degrees.
class IShapeRectangle : public virtual IShape {
public:
    virtual float GetWidth() const = 0;
    virtual float GetRange() const = 0;
    virtual float GetRotationOffset() const = 0;
};

} // namespace Cindral::Shapes
