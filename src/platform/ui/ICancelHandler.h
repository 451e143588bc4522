#pragma once

namespace Brasswick::Engine {

class BaseEventData;

// A component that hears it when cancel while the object is selected.
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
