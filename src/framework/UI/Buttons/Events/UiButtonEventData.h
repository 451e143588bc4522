#pragma once

namespace Brasswick::Engine {
class Component;
class FieldReader;
} // namespace Brasswick::Engine

namespace Brasswick::UI {

// Base of what an event component does for one input event. Plain data, owned by its
// component.
class UiButtonEventData {
public:
    virtual ~UiButtonEventData() = default;

    // Reads the record's own fields; `owner` is the component that holds the record (the
    // origin of authored callbacks).
    virtual void LoadFields(const Engine::FieldReader& /*fields*/, const Engine::Component& /*owner*/) {}
};

} // namespace Brasswick::UI
