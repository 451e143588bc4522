#pragma once

namespace Brasswick::Engine {

class PointerEventData;

// A component that hears it when the pointer moved past the drag threshold while pressed.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
