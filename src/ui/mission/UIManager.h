#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Camera;
class Canvas;
class GameObject;
class Routine;
}

namespace Brasswick::Camera {
class CameraShake;
}

namespace Cindral::Saves {
class SaveState;
}

namespace Cindral::Dungeon::UI {

class UIHud;
class UIHudContainer;

class IUIElement;
class UIPauseMenuWindows;
class UIWindowManager;

// The root of a mission's interface. When it is made it gathers every screen under it
// (IUIElement, inactive objects included, depth first) into the registry and puts each into
// its hidden start state; everything in a mission reaches a screen through GetUI. The statics
// hold while the root lives and are cleared when it is destroyed. It also wires the mission's
// pause menu and its save, load, settings and difficulty windows.
// Scene fields (scene paths): "refContainerHudBattle", "refContainerHudExplo" (UIHudContainer),
// "refWindowManager" (UIWindowManager), "refCameraShaker" (CameraShake). One left unset or naming
// nothing is a warning naming it; only what needs it goes without.
class UIManager : public Brasswick::Engine::Component {
public:
    static constexpr const char* kHubLumivell = "HUBLUMIVELL";

    UIManager();
    ~UIManager() override;

    static inline Brasswick::Engine::ObjectRef<Brasswick::Camera::CameraShake> cameraShake;
    // The first canvas under the root.
    static inline Brasswick::Engine::ObjectRef<Brasswick::Engine::Canvas> canvas;

    // The HUD layers of the battle view and of the exploration map.
    static inline Brasswick::Engine::ObjectRef<UIHudContainer> containerHudBattle;
    static inline Brasswick::Engine::ObjectRef<UIHudContainer> containerHudExplo;
    // The mission's windows (the pause menu...).
    static inline Brasswick::Engine::ObjectRef<UIWindowManager> windowManager;

    // The container's anchored copy of the template, following `target` (or the fixed world
    // point) as `camera` sees it, under no key (UIHudContainer::Add). Null without a container.
    static UIHud* AddHud(UIHudContainer* container, std::string_view hudTemplate,
                         Brasswick::Engine::GameObject* target, Brasswick::Engine::Camera* camera);
    static UIHud* AddHud(UIHudContainer* container, std::string_view hudTemplate, glm::vec3 position,
                         Brasswick::Engine::Camera* camera);
    // The container's removal of the anchored object (UIHudContainer::Remove); nothing without
    // a container.
    static void RemoveHud(UIHudContainer* container, Brasswick::Engine::GameObject* hud);

    // The first registered screen that is a T (or derives from one), in hierarchy order; null
    // when none is, or outside a mission. Scans on every call.
    template <class T>
    static T* GetUI()
    {
        for (const Entry& entry : uis) {
            if (!entry.owner.Get()) continue;
            if (auto* found = dynamic_cast<T*>(entry.element)) return found;
        }
        return nullptr;
    }
    // The registry, in hierarchy order (screens destroyed since are skipped).
    static std::vector<IUIElement*> Elements();

    // Loads the slot from inside the mission: covers the screen, then loads it and switches to
    // the state it was saved in; a failed load shows why and leaves the player here.
    void Load(std::shared_ptr<Saves::SaveState> saveState);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

    // Gathers the screens under the root, in hierarchy order.
    void Register();
    // Initialises and hides each registered screen, in order.
    void InitializeElements();

private:
    // The object a field names, or a warning naming the field (unset or naming nothing).
    Brasswick::Engine::GameObject* FindField(const char* field, const std::string& path);
    void SetupWindows();
    void OpenPause();

    std::string refContainerHudBattlePath;
    std::string refContainerHudExploPath;
    std::string refWindowManagerPath;
    std::string refCameraShakerPath;
    // The pause menu's windows, its ironman save before leaving and its load.
    std::unique_ptr<UIPauseMenuWindows> pauseWindows;

    // A screen and the component that carries it: the handle says whether it still lives.
    struct Entry {
        IUIElement* element = nullptr;
        Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> owner;
    };
    static inline std::vector<Entry> uis;
};

} // namespace Cindral::Dungeon::UI
