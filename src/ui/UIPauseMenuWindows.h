#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIWindowManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace Brasswick::Engine {
class Component;
class Routine;
}

namespace Cindral::Saves {
class SaveState;
struct SaveResult;
}

namespace Cindral::Dungeon::UI {

class UIWindowMenuPauseBase;

// The pause menu and the windows it leads to, wired alike wherever a pause menu lives (the
// mission's interface, the hub's window host): the save, load, settings, console settings and
// difficulty windows close back to the pause menu; the save window writes the running campaign
// through the owner's save; an ironman campaign is written into its own slot before the player
// leaves, and a failed write keeps the player here, told why; a load covers the screen, loads the
// slot and switches to the state it was saved in, or shows why it could not.
// Held by its owner, a component: the callbacks it hands out live as long as the owner.
class UIPauseMenuWindows {
public:
    // Writes the running campaign as a normal save at the index (none: where the store puts it).
    using SaveFunction = std::function<Saves::SaveResult(std::optional<int> index)>;

    // The loading screen's duration when a load covers and uncovers it.
    static constexpr float kLoadingFade = 0.3f;
    // The information window's title when a save or a load fails, and its two messages.
    static constexpr const char* kInfoTitle = "Game/WindowPauseSave";
    static constexpr const char* kLoadFailedMessage = "DlcSchismar/Game_WindowInfoLoadFailed";
    static constexpr const char* kSaveFailedMessage = "DlcSchismar/Game_WindowInfoSaveFailed";

    // `name` names the owner in the log; `openPause` opens its pause window again.
    UIPauseMenuWindows(Brasswick::Engine::Component& owner, std::string name, std::function<void()> openPause,
                       SaveFunction save);
    ~UIPauseMenuWindows();

    void SetManager(UIWindowManager* manager);
    UIWindowManager* Manager() const { return manager.Get(); }

    // The manager's first window of type T; none (or no manager) is a warning naming the type.
    template <class T>
    T* Window() const
    {
        T* window = manager.Get() ? manager.Get()->template GetWindow<T>() : nullptr;
        if (!window) WarnMissing(typeid(T));
        return window;
    }

    // The pause window: its close runs `onClose`; main menu switches to the main menu through the
    // loading screen, shown, and quit quits, both after the ironman save.
    void SetupPause(UIWindowMenuPauseBase* pause, std::function<void()> onClose);
    // The save, load, settings, console settings and difficulty windows of the manager (each one
    // missing is a warning and goes unwired).
    void SetupWindows();

    // True when the player may leave: not ironman, or the ironman save into the campaign's own
    // slot worked. A failed one is shown (the information window, back to the pause menu once
    // validated).
    bool SaveBeforeLeaving(bool ironman);
    // Opens the information window with the texts shown as they are (no markup read).
    void OpenInfo(const std::string& title, const std::string& message, std::function<void()> onValidate);

    // Remembers the slot and covers the screen; once covered, a frame later (the owner still
    // alive), loads the slot and switches to the state it was saved in, or shows why not.
    void Load(std::shared_ptr<Saves::SaveState> state);
    const std::shared_ptr<Saves::SaveState>& LoadSaveState() const { return loadSaveState; }

private:
    static Brasswick::Engine::Routine CrtLoad(Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> owner,
                                              UIPauseMenuWindows* self);
    void LoadAndSwitch();
    void WarnMissing(const std::type_info& type) const;

    Brasswick::Engine::Component* owner = nullptr;
    std::string name;
    std::function<void()> openPause;
    SaveFunction save;
    Brasswick::Engine::ObjectRef<UIWindowManager> manager;
    std::shared_ptr<Saves::SaveState> loadSaveState;
};

} // namespace Cindral::Dungeon::UI
