#pragma once

namespace Cindral::Dungeon::UI {

// The exploration event screen. Here only its flag; the screen comes with the mission's screens.
class UIExploEvent {
public:
    // Set while the screen is open: rooms on the map can be neither hovered nor selected.
    static inline bool isDisplayed = false;
};

} // namespace Cindral::Dungeon::UI
