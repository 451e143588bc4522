#pragma once

namespace Brasswick::Engine {

class PointerEventData;

// A component that hears it when a press found a drag handler; set useDragThreshold here.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
