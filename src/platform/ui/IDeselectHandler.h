#pragma once

namespace Brasswick::Engine {

class BaseEventData;

// A component that hears it when the object stopped being the current selection.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
