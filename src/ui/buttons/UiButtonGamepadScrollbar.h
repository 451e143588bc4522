#pragma once

#include "ui/buttons/UiButtonGamepadCompanion.h"

namespace Brasswick::Engine {
class Scrollbar;
}

namespace Cindral::Dungeon::UI {

// Scrolls a list to the focused item: on selection the scrollbar goes to the button's place
// among its siblings, i / (n - 1), or 1 minus that. A list of one item does not move it.
// Fields: "scrollbar" (path), "oneMinus".
class UiButtonGamepadScrollbar : public UiButtonGamepadCompanion {
public:
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Scrollbar> scrollbar;
    bool oneMinus = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnGamepadEvent(Brasswick::UI::UiButton& button, Brasswick::UI::UiButton::EVENT event) override;
};

} // namespace Cindral::Dungeon::UI
