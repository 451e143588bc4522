#pragma once

namespace Cindral::Boot {

// The main menu. Here only the flag an ending leaves for it; the menu's scene component comes
// with the menu itself.
class MainMenu {
public:
    // Set when the menu is reached from an ending: the menu then opens the credits once.
    static inline bool fromEndGame = false;
};

} // namespace Cindral::Boot
