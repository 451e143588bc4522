#pragma once

#include "ui/UIWindow.h"

namespace Cindral::Hub {

// The window that announces a newly reachable sector, opened through the hub's window host. Its
// content (banner, title, description) comes with its own work; for now it keeps what its
// validation does.
class UIWindowSector : public Dungeon::UI::UIWindow {
public:
    void Setup(Callback onValidate);
    const Callback& OnValidate() const { return onValidate; }

private:
    Callback onValidate;
};

} // namespace Cindral::Hub
