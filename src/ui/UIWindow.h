#pragma once

#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Button;
class GameObject;
class Routine;
}
namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}

namespace Cindral::Dungeon::UI {

// Base of the menu windows, opened and closed by their window manager. Opening sets isOpened,
// runs BeforeOpen, shows the window and runs AfterOpen; closing clears isOpened, waits for
// BeforeClose (a routine on the time manager, so that stopping the manager's sequences never
// cuts it), hides the window, runs AfterClose, then takes onClose, clears it and runs it.
// Opening also makes the default entry the event system's first-selected object (the first
// navigation input selects it, under touch too) and gives it the gamepad focus; closing gives
// the first-selected object back, and the gamepad focus to the entry that had it.
// Preparing a window that is not open hides it, whatever the content left shown.
// Scene fields: "defaultSelectable" (path below the window of its default entry; one that
// names nothing fails the load).
class UIWindow : public Brasswick::Engine::Component, public Brasswick::Triggers::IPreparable {
public:
    using Callback = std::function<void()>;

    // Run once after the window has closed, then cleared; screens set it before an opening.
    Callback onClose;
    // From the start of an opening to the start of the next close.
    bool isOpened = false;

    void Prepare() override;

    // Called once by the manager: hides the window.
    virtual void Initialize();
    Brasswick::Engine::Routine Open();
    Brasswick::Engine::Routine Close();
    // A close that was stopped while it waited for BeforeClose: hides the window, runs
    // AfterClose and onClose now. Nothing when no close is in flight.
    void FinishCutClose();
    bool IsOpen() const { return isOpened; }
    Brasswick::Engine::GameObject* DefaultSelectable() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    virtual void BeforeOpen() {}
    virtual void AfterOpen() {}
    virtual Brasswick::Engine::Routine BeforeClose();
    virtual void AfterClose() {}

    // The window's own context layer, with `context` in its main slot; the pop removes the
    // layer only when this window pushed one (a cut opening may have pushed none).
    void PushContextLayer(Brasswick::GameSystems::Contexts::IGameContext* context);
    void PopContextLayer();

    // The object at `path` below the window (null when missing, with one warning per path for
    // the window's life: windows look their parts up at each opening, some every frame).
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
    void HandFocusIn();
    void HandFocusBack();
    void EndClose();

    std::string defaultPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> runtimeDefault;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> previousFirst;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> previousSelected;
    Brasswick::GameSystems::Contexts::IGameContext* pushedContext = nullptr;
    bool closeInFlight = false;
    // Paths already reported missing.
    mutable std::vector<std::string> reportedMissing;
};

} // namespace Cindral::Dungeon::UI
