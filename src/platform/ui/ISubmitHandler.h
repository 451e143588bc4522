#pragma once

namespace Brasswick::Engine {

class BaseEventData;

// A component that hears it when submit while the object is selected.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

} // namespace Brasswick::Engine
