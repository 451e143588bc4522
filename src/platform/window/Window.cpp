/*
 * Connects the settings classes to whichever backend the window owns. Setting a backend points the
 * Screen and QualitySettings appliers at it, so their requests go straight through, while cursor
 * and screen-saver changes wait for Present. Window starts with the headless backend, so there is
 * one to call from the beginning.
 */
#include "platform/window/Window.h"

#include "platform/render/RenderContent.h"
#include "platform/render/Texture.h"
#include "platform/window/Cursor.h"
#include "platform/window/HeadlessWindowBackend.h"
#include "platform/window/QualitySettings.h"
#include "platform/window/Screen.h"

namespace Brasswick::Engine {

Window::Window() { SetBackend(std::make_unique<HeadlessWindowBackend>()); }

Window::~Window()
{
    // The applier holds a raw pointer to the backend, so it is dropped here, before the members
    // are destroyed.
    Screen::SetApplier(nullptr);
    QualitySettings::SetApplier(nullptr);
}

void Window::SetBackend(std::unique_ptr<IWindowBackend> value)
{
    backend = std::move(value);
    IWindowBackend* target = backend.get();
    Screen::SetApplier([target](int w, int h, bool full) { target->ApplyResolution(w, h, full); });
    // Quality settings hold a plain function; the current window is found through this one.
    static IWindowBackend* vsyncTarget = nullptr;
    vsyncTarget = target;
    QualitySettings::SetApplier([](int count) {
        if (vsyncTarget) vsyncTarget->ApplyVSync(count);
    });
    cursorRevision = -1;
    // -1 equals neither 0 nor 1, so the next Present sends the screen-saver state to the new
    // backend.
    screenSaverState = -1;
}

bool Window::IsHeadless() const { return backend->IsHeadless(); }

const WindowEvents& Window::PumpEvents()
{
    events.Clear();
    backend->Pump(events);
    // The last change wins: lost then gained ends focused, and no change keeps the old value.
    for (bool change : events.focusChanges) focused = change;
    if (events.resized) Screen::Resized(events.width, events.height);
    return events;
}

void Window::Present(const DrawList& frame, RenderContent& content, bool screenNeverSleeps)
{
    if (Cursor::Revision() != cursorRevision) {
        cursorRevision = Cursor::Revision();
        // The picture is loaded only when the revision has changed, not every frame.
        const auto picture = Cursor::TextureName().empty() ? nullptr : content.LoadTexture(Cursor::TextureName());
        backend->ApplyCursor(Cursor::Visible(), picture.get(), static_cast<int>(Cursor::HotSpot().x),
                             static_cast<int>(Cursor::HotSpot().y));
    }
    if (static_cast<int>(screenNeverSleeps) != screenSaverState) {
        screenSaverState = screenNeverSleeps ? 1 : 0;
        backend->ApplyScreenSaver(!screenNeverSleeps);
    }
    backend->Present(frame);
}

} // namespace Brasswick::Engine
