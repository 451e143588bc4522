#pragma once

namespace Brasswick::Engine {

class PointerEventData;

// A component that hears it when every frame the pointer moves during a drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
