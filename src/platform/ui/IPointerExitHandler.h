#pragma once

namespace Brasswick::Engine {

class PointerEventData;

// A component that hears it when the pointer left the object.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
