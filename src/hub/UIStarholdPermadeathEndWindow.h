#pragma once

#include "ui/UIWindow.h"

namespace Cindral::Dungeon::UI {
class UIWindowManager;
}

namespace Cindral::Hub {

// The window that ends a campaign lost for good, opened by the hub's window host. Its content
// comes with its own work; for now it keeps the manager it was set up with.
class UIStarholdPermadeathEndWindow : public Dungeon::UI::UIWindow {
public:
    void Setup(Dungeon::UI::UIWindowManager* manager);
    Dungeon::UI::UIWindowManager* Manager() const { return manager; }

private:
    Dungeon::UI::UIWindowManager* manager = nullptr;
};

} // namespace Cindral::Hub
