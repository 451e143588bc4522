#pragma once

#include "framework/UI/Buttons/UiButtonKeyboardControl.h"
#include "platform/input/KeyCode.h"

namespace Brasswick::UI {

// Submits the button when its key is released. With needControlActive it only listens while
// the button is HIGHLIGHTED; by default it listens whenever the button is interactable.
class UiButtonKeyboardControlButton : public UiButtonKeyboardControl {
public:
    bool IsControlActive() override { return !needControlActive || controlActive; }

    // Content names the key by its key-code name ("Escape", "Return", "A").
    void LoadFields(const Engine::FieldReader& fields) override;

    bool needControlActive = false;
    Engine::KeyCode keyCode = Engine::KeyCode::Escape;

protected:
    void UpdateKeyboard() override;
};

} // namespace Brasswick::UI
