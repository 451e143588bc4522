#pragma once

#include "grid/IShape.h"

namespace Cindral::Shapes {

// A ring: outer radius, thickness towards the centre and the number of vertices per rim.
class IShapeRing : public virtual IShape {
public:
    virtual float GetRange() const = 0;
    virtual float GetThickness() const = 0;
    virtual int GetSmoothness() const = 0;
};

} // namespace Cindral::Shapes
