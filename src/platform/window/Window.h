#pragma once

#include "platform/window/WindowEvents.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class IWindowBackend;
class RenderContent;
struct DrawList;

// The application's window (or its headless stand-in). Once per frame, before the updates,
// PumpEvents handles quit, focus and resize and keeps every other event, unchanged, in the
// input queue until the next pump. Screen, quality and cursor settings reach the backend here.
class Window {
public:
    Window();  // headless
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetBackend(std::unique_ptr<IWindowBackend> backend);
    IWindowBackend& Backend() { return *backend; }
    bool IsHeadless() const;

    const WindowEvents& PumpEvents();
    const WindowEvents& LastEvents() const { return events; }
    // This frame's unhandled events for the input devices.
    const std::vector<InputEvent>& InputQueue() const { return events.input; }
    bool HasFocus() const { return focused; }

    // Applies cursor and screen-saver changes, then shows the frame.
    void Present(const DrawList& frame, RenderContent& content, bool screenNeverSleeps);

private:
    std::unique_ptr<IWindowBackend> backend;
    WindowEvents events;
    bool focused = true;
    int cursorRevision = -1;
    int screenSaverState = -1;
};

} // namespace Brasswick::Engine
