#pragma once

namespace Cindral::Dungeon::UI {

// The touch interface's validate and cancel buttons. Here: whether the validate button is shown;
// the buttons themselves, and the steps that show and hide them, come with the battle interface
// work.
class UIBtnTouch {
public:
    static bool IsValidateShown() { return validateShown; }
    static void SetValidateShown(bool shown) { validateShown = shown; }

private:
    static inline bool validateShown = false;
};

} // namespace Cindral::Dungeon::UI
