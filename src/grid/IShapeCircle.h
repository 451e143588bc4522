#pragma once

#include "grid/IShape.h"

namespace Cindral::Shapes {

// A disc: its radius and the number of rim vertices.
class IShapeCircle : public virtual IShape {
public:
    virtual float GetRange() const = 0;
    virtual int GetSmoothness() const = 0;
};

} // namespace Cindral::Shapes
