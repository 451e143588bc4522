#pragma once

namespace Brasswick::Engine {

class PointerEventData;

// A component that hears it when the pointer moved onto the object (or a child).
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
