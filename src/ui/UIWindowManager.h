#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

class UIWindow;

// The menu's windows, one open at a time: every UIWindow under its window container, in
// hierarchy order.
// Scene fields: "windowContainer" (scene path of the windows' parent; default: this object) and
// "inputBlockers" (scene paths of the two objects that catch the pointer behind a window; hidden
// by Initialize).
class UIWindowManager : public Brasswick::Engine::Component {
public:
    using Callback = std::function<void()>;

    // Hides both input blockers and initialises every window with the close callback (which
    // runs after any of them closes; none: nothing more runs).
    void Initialize(Callback onClose = {});

    // The first window of type T, or null (also before Initialize).
    template <class T>
    T* GetWindow()
    {
        for (UIWindow* window : Windows()) {
            if (T* typed = dynamic_cast<T*>(window)) return typed;
        }
        return nullptr;
    }
    // Closes the current window first, then opens the first window of type T and returns it;
    // null, logged, when the container has none (the current window is still closed).
    template <class T>
    T* Open()
    {
        T* window = GetWindow<T>();
        OpenWindow(window, window ? "" : TypeLabel<T>());
        return window;
    }
    // Closes the current window.
    void Close();
    UIWindow* Current() const { return current.Get(); }
    const std::vector<Brasswick::Engine::ObjectRef<UIWindow>>& WindowList() const { return windows; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    template <class T>
    static std::string TypeLabel()
    {
        return typeid(T).name();
    }
    void OpenWindow(UIWindow* window, const std::string& missing);
    std::vector<UIWindow*> Windows();
    Brasswick::Engine::GameObject* Container() const;

    std::string containerPath;
    std::vector<std::string> blockerPaths;
    std::vector<Brasswick::Engine::ObjectRef<UIWindow>> windows;
    Brasswick::Engine::ObjectRef<UIWindow> current;
    bool collected = false;
};

} // namespace Cindral::Dungeon::UI
