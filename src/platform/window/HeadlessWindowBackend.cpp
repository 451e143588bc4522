#include "platform/window/HeadlessWindowBackend.h"

#include "platform/window/WindowEvents.h"

namespace Brasswick::Engine {

void HeadlessWindowBackend::Pump(WindowEvents& out)
{
    out.quit = out.quit || quitQueued;
    quitQueued = false;
    out.focusChanges.insert(out.focusChanges.end(), focusQueued.begin(), focusQueued.end());
    focusQueued.clear();
    if (resizeWidth > 0) {
        out.resized = true;
        out.width = resizeWidth;
        out.height = resizeHeight;
        resizeWidth = resizeHeight = 0;
    }
}

void HeadlessWindowBackend::QueueFocus(bool focused) { focusQueued.push_back(focused); }

void HeadlessWindowBackend::QueueResize(int width, int height)
{
    resizeWidth = width;
    resizeHeight = height;
}

} // namespace Brasswick::Engine
