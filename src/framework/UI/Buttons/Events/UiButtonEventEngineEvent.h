#pragma once

#include "framework/UI/Buttons/Events/UiButtonEvent.h"
#include "framework/UI/Buttons/Events/UiButtonEventDataEngineEvent.h"

namespace Brasswick::UI {

// Runs an authored callback list for the input events whose records are set.
class UiButtonEventEngineEvent : public UiButtonEvent<UiButtonEventDataEngineEvent> {
protected:
    void EventTriggered(UiButtonEventDataEngineEvent& record, UiButton& button, UiButton::EVENT event,
                        Engine::BaseEventData* eventData) override;
};

} // namespace Brasswick::UI
