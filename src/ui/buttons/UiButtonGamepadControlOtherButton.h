#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "ui/buttons/UiButtonGamepadControlButton.h"

namespace Cindral::Dungeon::UI {

// The pad press of another button: the same listening and icon as the press control, but a
// press submits `buttonToControl` (nothing while it is absent), and there is no event list.
// Fields: those of the press control but "engineEventOnSubmit", and "buttonToControl" (path).
class UiButtonGamepadControlOtherButton : public UiButtonGamepadControlButton {
public:
    Brasswick::UI::UiButtonReference<Brasswick::UI::UiButton> buttonToControl;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void UpdateGamepad() override;
};

} // namespace Cindral::Dungeon::UI
