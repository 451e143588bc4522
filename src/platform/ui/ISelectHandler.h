#pragma once

namespace Brasswick::Engine {

class BaseEventData;

// A component that hears it when the object became the current selection.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
