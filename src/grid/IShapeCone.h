#pragma once

#include "grid/IShape.h"

namespace Cindral::Shapes {

// A cone band: radius, full angle and the direction of its axis (degrees, from +x towards +z).
class IShapeCone : public virtual IShape {
public:
    virtual float GetRange() const = 0;
    virtual float GetAngle() const = 0;
    virtual float GetRotationOffset() const = 0;
};

} // namespace Cindral::Shapes
