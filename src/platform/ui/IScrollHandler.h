#pragma once

namespace Brasswick::Engine {

class PointerEventData;

// A component that hears it when the wheel turned over the object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
