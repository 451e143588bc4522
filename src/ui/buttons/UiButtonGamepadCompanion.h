#pragma once

#include "framework/UI/Buttons/UiButton.h"
#include "framework/UI/Buttons/UiButtonReference.h"
#include "framework/UI/Buttons/UiButtonSubscription.h"
#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// Base of the companions that make a list or a mouse-only widget follow the pad's focus: they
// hear the button on their own object while enabled, and act only while the pad is in use.
class UiButtonGamepadCompanion : public Brasswick::Engine::Component {
public:
    // The button on the same object, found on first use and kept.
    Brasswick::UI::UiButton* Button();

protected:
    // Only called while the device is GAMEPAD.
    virtual void OnGamepadEvent(Brasswick::UI::UiButton& button, Brasswick::UI::UiButton::EVENT event) = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Reads "rowCount", which must be at least 1.
    static int ReadRowCount(const Brasswick::Engine::FieldReader& fields, int fallback);
    // A required path: missing or empty fails the load naming the field.
    static std::string ReadRequiredPath(const Brasswick::Engine::FieldReader& fields, const char* name);

private:
    void ButtonEvent(Brasswick::UI::UiButton* button, Brasswick::UI::UiButton::EVENT event,
                     Brasswick::Engine::BaseEventData* data);

    Brasswick::UI::UiButtonReference<Brasswick::UI::UiButton> refButton;
    Brasswick::UI::UiButtonSubscription<Brasswick::UI::UiButton*, Brasswick::UI::UiButton::EVENT,
                                        Brasswick::Engine::BaseEventData*>
        subscription{&Brasswick::UI::UiButton::OnEventTriggered, {this, &UiButtonGamepadCompanion::ButtonEvent}};
};

} // namespace Cindral::Dungeon::UI
