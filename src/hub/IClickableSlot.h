#pragma once

namespace Cindral::Hub {

// A 3D slot button of the hub that answers a click (a press and release over it).
class IClickableSlot {
public:
    virtual ~IClickableSlot() = default;
    virtual void OnMouseUpAsButton() = 0;
};

} // namespace Cindral::Hub
