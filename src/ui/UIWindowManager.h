#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Routine;
}

namespace Cindral::Dungeon::UI {

class UIWindow;
class UIWindowContainer;

// The screen's windows, one open at a time, behind a dimmer (the background blocker) that
// keeps the pointer off the screen beneath; while a window opens or closes a transparent
// catcher (the foreground blocker) takes every click. Open and Close act at the end of the
// frame, on the window container; a new one stops the sequence in flight, and a close it cuts
// is finished first (the window hidden, its AfterClose and onClose run).
// Scene fields: "windowContainer" (scene path of the windows' parent, with a UIWindowContainer;
// default: this object), "backgroundUiBlocker" (with an image) and "foregroundUiBlocker".
class UIWindowManager : public Brasswick::Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float kDimmerAlpha = 0.72f;
    static constexpr float kDimmerFade = 0.5f;
    static constexpr float kDimmerHideDelay = 0.2f;

    // Hides both blockers, then adds and initialises every window under the container, active
    // or not, in hierarchy order. `onClose` runs at the end of every Close.
    void Initialize(Callback onClose = {});
    void AddWindow(UIWindow* window);

    // The first window of type T, or null.
    template <class T>
    T* GetWindow()
    {
        for (const auto& window : windows) {
            if (T* typed = dynamic_cast<T*>(window.Get())) return typed;
        }
        return nullptr;
    }
    // Closes the current window and opens the first window of type T, at the end of the frame;
    // returns it at once. Null when there is none: the current window is still closed, and an
    // error names the type.
    template <class T>
    T* Open()
    {
        T* window = GetWindow<T>();
        OpenWindow(window, window ? "" : typeid(T).name());
        return window;
    }
    // Closes the current window at the end of the frame, then runs the manager's onClose.
    void Close();
    // Shows or hides a blocker; with `animate` and an image, the dimmer's fades.
    static void UiBlockerSetActive(Brasswick::Engine::GameObject* blocker, bool active, bool animate);

    UIWindow* Current() const { return current.Get(); }
    const std::vector<Brasswick::Engine::ObjectRef<UIWindow>>& WindowList() const { return windows; }
    Brasswick::Engine::GameObject* BackgroundUiBlocker();
    Brasswick::Engine::GameObject* ForegroundUiBlocker();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override { Resolve(); }

private:
    void OpenWindow(UIWindow* window, const std::string& missing);
    // Stops the sequence in flight and finishes the close it may have cut.
    void Interrupt();
    void HideBlockers();
    void Resolve();
    // At the end of the frame: closes the current window, or with none hides the blockers.
    Brasswick::Engine::Routine CloseCurrentAtEndOfFrame();
    Brasswick::Engine::Routine OpenSequence(Brasswick::Engine::ObjectRef<UIWindow> window);
    Brasswick::Engine::Routine CloseSequence();
    Brasswick::Engine::Routine CloseThenNotify();

    std::string containerPath;
    std::string backgroundPath;
    std::string foregroundPath;
    Brasswick::Engine::ObjectRef<UIWindowContainer> windowContainer;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> backgroundUiBlocker;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> foregroundUiBlocker;
    std::vector<Brasswick::Engine::ObjectRef<UIWindow>> windows;
    Brasswick::Engine::ObjectRef<UIWindow> current;
    Callback onClose;
    bool resolved = false;
};

} // namespace Cindral::Dungeon::UI
