#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "ui/buttons/UiButtonGamepadControl.h"

namespace Cindral::Dungeon::UI {

// A previous/next pair stepped with the left stick: on the frame the stick is pushed left or
// right, `prev` (axis below 0) or `next` (otherwise, 0 included) is submitted, when it is
// there, interactable and active. Fields: "prev", "next" (button paths).
class UiButtonGamepadControlPrevNext : public UiButtonGamepadControl {
public:
    Brasswick::UI::UiButtonReference<Brasswick::UI::UiButton> prev;
    Brasswick::UI::UiButtonReference<Brasswick::UI::UiButton> next;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void UpdateGamepad() override;
};

} // namespace Cindral::Dungeon::UI
