#pragma once

#include "ui/UIWindow.h"

#include <functional>

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// What the mission's and the hub's pause windows share: the owner sets one up with its window
// manager and what closing, going back to the main menu and quitting do (the last two told
// whether the campaign is ironman); the window's buttons run them.
class UIWindowMenuPauseBase : public UIWindow {
public:
    using LeaveCallback = std::function<void(bool ironman)>;

    void Setup(UIWindowManager* manager, Callback onClose, LeaveCallback onMainMenu, LeaveCallback onQuit);

    UIWindowManager* Manager() const { return manager; }
    const Callback& OnCloseWindow() const { return onCloseWindow; }
    const LeaveCallback& OnMainMenu() const { return onMainMenu; }
    const LeaveCallback& OnQuit() const { return onQuit; }

private:
    UIWindowManager* manager = nullptr;
    Callback onCloseWindow;
    LeaveCallback onMainMenu;
    LeaveCallback onQuit;
};

} // namespace Cindral::Dungeon::UI
