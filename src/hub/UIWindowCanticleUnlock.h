#pragma once

#include "ui/UIWindow.h"

namespace Cindral::Hub {

class Canticle;

// The window that announces an unlocked canticle, opened through the hub's window host. Its
// content (the canticle's card) comes with its own work; for now it keeps what its validation
// does and the canticle it was filled with. Closing runs `onClose` (set before each opening),
// so a series of windows moves on at each close.
class UIWindowCanticleUnlock : public Dungeon::UI::UIWindow {
public:
    // The window shows the last canticle of a series.
    bool isLast = false;

    void Setup(Callback onValidate);
    void Populate(const Canticle* canticle);
    // The window's button: runs the validate callback (the host closes the window with it, and
    // the close runs onClose).
    void BtnValidate();

    const Callback& OnValidate() const { return onValidate; }
    const Canticle* GetCanticle() const { return canticle; }

private:
    Callback onValidate;
    const Canticle* canticle = nullptr;
};

} // namespace Cindral::Hub
