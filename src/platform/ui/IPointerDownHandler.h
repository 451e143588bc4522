#pragma once

namespace Brasswick::Engine {

class PointerEventData;

// A component that hears it when a button went down over the object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
