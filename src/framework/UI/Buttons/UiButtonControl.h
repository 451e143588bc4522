#pragma once

#include "framework/UI/Buttons/UiButton.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::UI {

// Base of every way to press a button without the pointer (a key, a pad button). It follows
// the button's state while enabled and, each frame the control is active and the button
// interactable, lets the concrete control look at its input.
class UiButtonControl : public Engine::Component {
public:
    // The button on the same object, looked up on first use and kept; null (with one warning)
    // when there is none, and the control is then inert.
    UiButton* Button();
    virtual bool IsControlActive() { return controlActive; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void OnButtonStateUpdated(UiButton::STATE /*state*/) {}
    virtual void UpdateControl() = 0;

    // The button is HIGHLIGHTED (as of its last state update).
    bool controlActive = false;

private:
    void ButtonStateUpdated(UiButton::STATE state);

    UiButtonReference<UiButton> refButton;
};

} // namespace Brasswick::UI
