#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/UIWindowManager.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Cindral::Saves {
class SaveState;
}
namespace Cindral::Dungeon::UI {
class UIPauseMenuWindows;
}

namespace Cindral::Hub {

class Deployment;
class UIStarholdPermadeathEndWindow;
class UIStarholdRewardWindow;

// The hub's window host: owns the hub's window manager, wires every window's callbacks once,
// gives the rest of the hub its windows, and ties the hub lock to the modal windows (the reward
// report, the campaign's end and the pause menu set it; every close through the manager clears
// it). It also loads a save chosen from the pause menu.
// A window the manager lacks is a warning naming its type: its wiring is skipped, and opening it
// does nothing (no lock, no context layer).
// Scene field: "windowManager" (scene path of the object with the UIWindowManager).
class UIStarholdWindow : public Brasswick::Engine::Component {
public:
    // The live host; a second one destroys the first one's object.
    static inline Brasswick::Engine::ObjectRef<UIStarholdWindow> instance;

    UIStarholdWindow();
    ~UIStarholdWindow() override;

    // The live host's manager; none without a host or a manager.
    static Dungeon::UI::UIWindowManager* Manager();

    // The host manager's first window of type T; null (warned) without one.
    template <class T>
    static T* GetWindow()
    {
        Dungeon::UI::UIWindowManager* manager = Manager();
        T* window = manager ? manager->template GetWindow<T>() : nullptr;
        if (!window) WarnMissing(typeid(T));
        return window;
    }
    // Opens the host manager's first window of type T and returns it; the hub lock is left as
    // it is. Null (warned, nothing closed) without one.
    template <class T>
    static T* Open()
    {
        T* window = GetWindow<T>();
        if (window) Manager()->template Open<T>();
        return window;
    }
    // Locks the hub and opens the report of the run.
    static UIStarholdRewardWindow* OpenReward(std::shared_ptr<Deployment> deployment);
    // Locks the hub and opens the end of a campaign lost for good.
    static UIStarholdPermadeathEndWindow* OpenPermadeath();

    // Locks the hub, pushes a temporary context layer and opens the pause menu.
    void OpenMenuPause();
    // Remembers the save, covers the screen, then loads it and switches to the state it was
    // saved in (or shows why not).
    void Load(std::shared_ptr<Saves::SaveState> save);
    // The save being loaded (none before a load).
    const std::shared_ptr<Saves::SaveState>& LoadSaveState() const;

    Dungeon::UI::UIWindowManager* WindowManager() const { return windowManager.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void WarnMissing(const std::type_info& type);
    void SetupWindows();

    std::string windowManagerPath;
    Brasswick::Engine::ObjectRef<Dungeon::UI::UIWindowManager> windowManager;
    std::unique_ptr<Dungeon::UI::UIPauseMenuWindows> pauseWindows;
};

} // namespace Cindral::Hub
