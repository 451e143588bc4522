#pragma once

namespace Brasswick::Engine {

class PointerEventData;

// A component that hears it when the button went up; sent to the object that got the down.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
