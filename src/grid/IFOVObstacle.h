#pragma once

namespace Cindral::FOV {

// Carried by scene objects (as a component) that may block sight when a ray meets them.
class IFOVObstacle {
public:
    virtual ~IFOVObstacle() = default;
    virtual bool IsBlockingFOV() const = 0;
};

} // namespace Cindral::FOV
