#pragma once

#include "ui/UIWindow.h"

namespace Cindral::Dungeon::UI {

// The mission's pause window. Here: opening it notes the call ("UIWindowMenuPauseDungeon Open");
// its buttons (resume, settings, skip the tutorial or the battle, return to the ship) come with
// the mission's screens.
class UIWindowMenuPauseDungeon : public UIWindow {
public:
    // Set while the window is open: rooms on the map can be neither hovered nor selected. Set by
    // the window's own open and close, which come with the mission's screens.
    static inline bool isDisplayed = false;

protected:
    void BeforeOpen() override;
};

} // namespace Cindral::Dungeon::UI
