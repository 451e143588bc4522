#pragma once

#include "platform/window/IWindowBackend.h"

#include <vector>

namespace Brasswick::Engine {

// No window: events come only from tests, frames stay in the render system's draw list, and
// the settings asked for are recorded here.
class HeadlessWindowBackend : public IWindowBackend {
public:
    bool IsHeadless() const override { return true; }
    std::string Describe() const override { return "headless"; }
    void Pump(WindowEvents& out) override;
    void Present(const DrawList&) override { ++presented; }
    void ApplyResolution(int, int, bool fullScreen) override { this->fullScreen = fullScreen; }
    void ApplyVSync(int count) override { vSync = count; }
    void ApplyScreenSaver(bool allowSleep) override { screenSaver = allowSleep; }
    void ApplyCursor(bool visible, const Texture*, int, int) override { cursorVisible = visible; }

    // Test side: events the next pump delivers.
    void QueueQuit() { quitQueued = true; }
    void QueueFocus(bool focused);
    void QueueResize(int width, int height);

    int presented = 0;
    bool fullScreen = false;
    int vSync = 0;
    bool screenSaver = true;
    bool cursorVisible = true;

private:
    bool quitQueued = false;
    std::vector<bool> focusQueued;
    int resizeWidth = 0;
    int resizeHeight = 0;
};

} // namespace Brasswick::Engine
