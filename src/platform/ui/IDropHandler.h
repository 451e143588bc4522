#pragma once

namespace Brasswick::Engine {

class PointerEventData;

// A component that hears it when a drag ended over the object; pointerDrag is what was dragged.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
