#pragma once

#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <string>
#include <string_view>

namespace Brasswick::Engine {
class Button;
class GameObject;
}

namespace Cindral::Dungeon::UI {

// Base of the menu windows: shown (its object active) while open, hidden while closed, with a
// default entry for gamepad and keyboard focus. Opening makes the default entry the event
// system's first-selected object (the first navigation input selects it) and gives it the
// gamepad focus; closing gives both back to what they were before it opened.
// Preparing a window that is not open hides it, whatever the content left shown.
// Scene fields: "defaultSelectable" (path below the window of its default entry).
class UIWindow : public Brasswick::Engine::Component, public Brasswick::Triggers::IPreparable {
public:
    using Callback = std::function<void()>;

    void Prepare() override;

    // The window manager's close callback (may be empty), called after every close.
    virtual void Initialize(Callback onClosed);
    void Open();
    void Close();
    bool IsOpen() const { return open; }
    Brasswick::Engine::GameObject* DefaultSelectable() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    virtual void OnOpen() {}
    virtual void OnClose() {}
    // The object at `path` below the window (null, logged, when missing).
    Brasswick::Engine::GameObject* Part(std::string_view path) const;
    // (G keeps the object's type open until use, so this header needs no GameObject.)
    template <class T, class G = Brasswick::Engine::GameObject>
    T* Part(std::string_view path) const
    {
        G* object = Part(path);
        T* found = object ? object->template GetComponent<T>() : nullptr;
        if (object && !found) ReportMissing(path);
        return found;
    }
    // Replaces the button's run-time listeners with `action` (none: no listener).
    static void Bind(Brasswick::Engine::Button* button, Callback action);
    // A default entry made at run time (the load window's first slot); null goes back to the
    // authored one.
    void SetDefaultSelectable(Brasswick::Engine::GameObject* object);

private:
    void ReportMissing(std::string_view path) const;

    Callback closed;
    std::string defaultPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> runtimeDefault;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> previousFirst;
    bool open = false;
};

} // namespace Cindral::Dungeon::UI
