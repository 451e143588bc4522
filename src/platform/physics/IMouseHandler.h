#pragma once

namespace Brasswick::Engine {

// Mouse events of the collider under the pointer (through the main camera), sent to every
// component of the collider's object that implements this. Up and UpAsButton go to the
// collider that got the Down; UpAsButton only when the pointer is still over it.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

} // namespace Brasswick::Engine
