#pragma once

#include "framework/UI/Buttons/Events/UiButtonEventData.h"
#include "platform/ui/CallbackList.h"

#include <optional>

namespace Brasswick::Engine {
class BaseEventData;
}

namespace Brasswick::UI {

// An authored callback list run with the event's data.
class UiButtonEventDataEngineEvent : public UiButtonEventData {
public:
    // Set when the record's fields give "engineEvent".
    std::optional<Engine::CallbackList<Engine::BaseEventData*>> engineEvent;

    void LoadFields(const Engine::FieldReader& fields, const Engine::Component& owner) override;
};

} // namespace Brasswick::UI
