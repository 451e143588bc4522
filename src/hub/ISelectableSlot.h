#pragma once

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Hub {

// A 3D slot button of the hub that the pointer (or the gamepad's selection) can rest on.
class ISelectableSlot {
public:
    virtual ~ISelectableSlot() = default;
    // Where the slot stands, for the gamepad's selection to move between slots.
    virtual Brasswick::Engine::Transform* SlotTransform() = 0;
    virtual void OnMouseEnter() = 0;
    virtual void OnMouseExit() = 0;
};

} // namespace Cindral::Hub
