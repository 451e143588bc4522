#pragma once

namespace Brasswick::Engine {

class PointerEventData;

// A component that hears it when down and up on the same object; clickCount counts quick repeats.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
