/*
 * Opens and closes the screen's windows as routines hosted by the window container. Each request
 * interrupts the sequence in flight and starts another, which waits for the end of the frame,
 * closes the current window, then opens the next one or notifies the owner. The sequences share
 * `current`, which is set before a window opens and cleared before its close starts. Typed lookups
 * find only windows already registered through Initialize or AddWindow.
 */
#include "ui/UIWindowManager.h"

#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForEndOfFrame.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIObjectPath.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowContainer.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Log;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Routine;
using Brasswick::Engine::Tweens;

namespace {

// The image is held through an ObjectRef, so one destroyed during the fade reads as alpha 0 and
// takes no write. SetTarget is what lets UiBlockerSetActive find and stop the fade later.
void FadeAlpha(Image& image, float to, float delay, std::function<void()> done)
{
    ObjectRef<Image> ref(&image);
    auto tween = Tweens::To<float>(
        [ref] { return ref ? ref->GetColor().a : 0.0f; },
        [ref](const float& alpha) {
            if (!ref) return;
            auto color = ref->GetColor();
            color.a = alpha;
            ref->SetColor(color);
        },
        to, UIWindowManager::kDimmerFade);
    tween->SetEase(Brasswick::Engine::Ease::InSine).SetDelay(delay).SetTarget(&image);
    if (done) tween->OnComplete(std::move(done));
}

} // namespace

void UIWindowManager::UiBlockerSetActive(GameObject* blocker, bool active, bool animate)
{
    if (!blocker) return;
    Image* image = blocker->GetComponent<Image>();
    if (!image || !animate) {
        blocker->SetActive(active);
        return;
    }
    // Stopped where they stand: the next fade starts from the alpha the dimmer has now.
    Tweens::KillByTarget(image, false);
    // A hide cut at alpha 0.3 therefore climbs from 0.3 to 0.72. Left alone, a hide takes 0.2 of
    // delay and 0.5 of fade, and only then is the object switched off.
    if (active) {
        blocker->SetActive(true);
        FadeAlpha(*image, kDimmerAlpha, 0.0f, {});
    } else {
        ObjectRef<GameObject> ref(blocker);
        FadeAlpha(*image, 0.0f, kDimmerHideDelay, [ref] {
            if (ref) ref->SetActive(false);
        });
    }
}

void UIWindowManager::Resolve()
{
    if (resolved) return;
    // Set before the lookups, so a path that finds nothing is logged once and not searched again
    // by later callers.
    resolved = true;
    GameObject* self = GetGameObject();
    auto find = [self](const std::string& path, const char* field) -> GameObject* {
        if (path.empty()) return nullptr;
        GameObject* found = Brasswick::Engine::UIObjectPath::Find(*self, path);
        if (!found) Log::Error(std::string("UIWindowManager: no ") + field + " \"" + path + "\"");
        return found;
    };
    backgroundUiBlocker = find(backgroundPath, "backgroundUiBlocker");
    foregroundUiBlocker = find(foregroundPath, "foregroundUiBlocker");
    // An empty path means this object. A path that finds nothing leaves windowContainer null, and
    // then Open and Close start no sequence.
    GameObject* container = containerPath.empty() ? self : find(containerPath, "windowContainer");
    if (!container) return;
    UIWindowContainer* marker = container->GetComponent<UIWindowContainer>();
    // The sequences need a host: a container authored without its marker still works.
    if (!marker) marker = container->AddComponent<UIWindowContainer>();
    windowContainer = marker;
}

GameObject* UIWindowManager::BackgroundUiBlocker()
{
    Resolve();
    return backgroundUiBlocker.Get();
}

GameObject* UIWindowManager::ForegroundUiBlocker()
{
    Resolve();
    return foregroundUiBlocker.Get();
}

void UIWindowManager::HideBlockers()
{
    // The dimmer fades out while the catcher goes at once, so clicks are not held up by the fade.
    UiBlockerSetActive(backgroundUiBlocker.Get(), false, true);
    UiBlockerSetActive(foregroundUiBlocker.Get(), false, false);
}

void UIWindowManager::Initialize(Callback closeCallback)
{
    Resolve();
    HideBlockers();
    UIWindowContainer* container = windowContainer.Get();
    if (!container) return;
    // Emptied first, so that a second Initialize does not list the same windows twice.
    windows.clear();
    for (UIWindow* window : container->GetGameObject()->GetComponentsInChildren<UIWindow>(true)) {
        AddWindow(window);
        window->Initialize();
    }
    onClose = std::move(closeCallback);
}

void UIWindowManager::AddWindow(UIWindow* window)
{
    if (window) windows.emplace_back(window);
}

void UIWindowManager::Interrupt()
{
    if (UIWindowContainer* container = windowContainer.Get()) container->StopAllRoutines();
    // Every window is asked, because CloseSequence clears `current` before it waits: the window
    // whose close was cut can no longer be found there.
    for (const auto& window : windows) {
        if (UIWindow* w = window.Get()) w->FinishCutClose();
    }
}

void UIWindowManager::OpenWindow(UIWindow* window, const std::string& missing)
{
    Resolve();
    if (!window) Log::Error("UIWindowManager: no window of type " + missing);
    Interrupt();
    if (UIWindowContainer* container = windowContainer.Get()) {
        // A null window still starts the sequence, which closes the current window and ends. The
        // reference covers a window destroyed before the end of the frame.
        container->StartRoutine(OpenSequence(ObjectRef<UIWindow>(window)));
    }
}

void UIWindowManager::Close()
{
    Resolve();
    Interrupt();
    if (UIWindowContainer* container = windowContainer.Get()) container->StartRoutine(CloseThenNotify());
}

Routine UIWindowManager::CloseCurrentAtEndOfFrame()
{
    // Of several requests made in one frame only the last gets past this wait. A Close followed by
    // an Open never reaches the manager's onClose.
    co_yield Brasswick::Engine::WaitForEndOfFrame();
    if (current) {
        co_yield CloseSequence();
    } else {
        current.Reset();
        HideBlockers();
    }
}

Routine UIWindowManager::OpenSequence(ObjectRef<UIWindow> window)
{
    co_yield CloseCurrentAtEndOfFrame();
    UIWindow* opened = window.Get();
    // Nothing to open: the old window is closed and the blockers are hidden by now.
    if (!opened) co_return;
    // Set before the opening, so a request that cuts it closes this window in turn. Showing the
    // dimmer next also stops the delayed fade-out the previous close has just begun, so it stays
    // up between windows.
    current = opened;
    UiBlockerSetActive(backgroundUiBlocker.Get(), true, true);
    UiBlockerSetActive(foregroundUiBlocker.Get(), true, false);
    // The window's open completes within one step: run here, so the catcher goes this frame.
    Routine open = opened->Open();
    while (open.MoveNext()) co_yield nullptr;
    UiBlockerSetActive(foregroundUiBlocker.Get(), false, false);
}

Routine UIWindowManager::CloseSequence()
{
    UiBlockerSetActive(foregroundUiBlocker.Get(), true, false);
    UIWindow* closing = current.Get();
    // Cleared before the wait, so a sequence that replaces this one does not close the same window
    // again.
    current.Reset();
    if (closing) co_yield closing->Close();
    HideBlockers();
}

Routine UIWindowManager::CloseThenNotify()
{
    co_yield CloseCurrentAtEndOfFrame();
    if (onClose) {
        // A copy is called, so the running function survives if it calls Initialize, which
        // replaces onClose.
        Callback notify = onClose;
        notify();
    }
}

void UIWindowManager::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    containerPath = fields.GetString("windowContainer", "");
    backgroundPath = fields.GetString("backgroundUiBlocker", "");
    foregroundPath = fields.GetString("foregroundUiBlocker", "");
}

} // namespace Cindral::Dungeon::UI
