#pragma once

#include "ui/UIWindow.h"

#include <functional>

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// The mission's pause window. Opening it notes the call ("UIWindowMenuPauseDungeon Open"); its
// buttons (resume, settings, skip the tutorial or the battle, return to the ship) come with the
// mission's screens. The mission's root sets it up with its window manager and what closing,
// going back to the main menu and quitting to the desktop do (the last two told whether the
// campaign is ironman).
class UIWindowMenuPauseDungeon : public UIWindow {
public:
    using LeaveCallback = std::function<void(bool ironman)>;

    // Set while the window is open: rooms on the map can be neither hovered nor selected. Set by
    // the window's own open and close, which come with the mission's screens.
    static inline bool isDisplayed = false;

    void Setup(UIWindowManager* manager, Callback onClose, LeaveCallback onMainMenu, LeaveCallback onDesktop);

    UIWindowManager* Manager() const { return manager; }
    const Callback& OnCloseWindow() const { return onCloseWindow; }
    const LeaveCallback& OnMainMenu() const { return onMainMenu; }
    const LeaveCallback& OnDesktop() const { return onDesktop; }

protected:
    void BeforeOpen() override;

private:
    UIWindowManager* manager = nullptr;
    Callback onCloseWindow;
    LeaveCallback onMainMenu;
    LeaveCallback onDesktop;
};

} // namespace Cindral::Dungeon::UI
