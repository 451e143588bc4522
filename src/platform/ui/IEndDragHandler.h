#pragma once

namespace Brasswick::Engine {

class PointerEventData;

// A component that hears it when the button went up during a drag (after the drop).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
