#pragma once

#include "framework/UI/Buttons/Events/UiButtonEvent.h"
#include "ui/buttons/UiButtonEventDataFmod.h"

namespace Cindral::Dungeon::UI {

// A sound per button event: each event with a record plays its sound once at the button.
class UiButtonEventFmodPlayOneShot : public Brasswick::UI::UiButtonEvent<UiButtonEventDataFmod> {
protected:
    void EventTriggered(UiButtonEventDataFmod& record, Brasswick::UI::UiButton& button, Brasswick::UI::UiButton::EVENT event,
                        Brasswick::Engine::BaseEventData* eventData) override;
};

} // namespace Cindral::Dungeon::UI
