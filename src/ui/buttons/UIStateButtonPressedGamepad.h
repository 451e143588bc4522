#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"

namespace Cindral::Dungeon::UI {

class UIStateButton;

// Beside a state button: a click that reaches it while the gamepad is the active device (the
// gamepad's simulated pointer) presses the button, which the pointer rules alone would not.
class UIStateButtonPressedGamepad : public Brasswick::Engine::Component, public Brasswick::Engine::IPointerClickHandler {
public:
    // The state button on this object, found and kept on first use.
    UIStateButton* Button();

    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

private:
    Brasswick::UI::UiButtonReference<UIStateButton> button;
};

} // namespace Cindral::Dungeon::UI
