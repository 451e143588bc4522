#pragma once

namespace Brasswick::Engine {

class AxisEventData;

// A component that hears it when a navigation move while the object is selected.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
