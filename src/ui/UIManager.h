#pragma once

#include "platform/scene/ObjectRef.h"

#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Camera;
class Component;
class GameObject;
}

namespace Cindral::Dungeon::UI {
class UIWindowManager;
}

namespace Cindral::UI {

class UIHud;
class UIHudContainer;

// The mission interface's entry points for world-anchored HUDs. Here only the HUD anchoring
// the node HUDs use; the screens come with the mission interface.
class UIManager {
public:
    // The HUD layers of the battle view and of the exploration map; set by the mission
    // interface when it is made.
    static inline Brasswick::Engine::ObjectRef<UIHudContainer> containerHudBattle;
    static inline Brasswick::Engine::ObjectRef<UIHudContainer> containerHudExplo;
    // The mission's windows (the pause menu...); set by the mission interface when it is made.
    static inline Brasswick::Engine::ObjectRef<Dungeon::UI::UIWindowManager> windowManager;

    // A copy of the template inside the container, following `target` as `camera` sees it;
    // the copy's UIHud (added when the template has none). Null without a container, or
    // when the template cannot be made (logged, naming it).
    static UIHud* AddHud(UIHudContainer* container, std::string_view hudTemplate,
                         Brasswick::Engine::GameObject* target, Brasswick::Engine::Camera* camera);
    // Takes the HUD out of the container and destroys its object; nothing for a HUD already gone.
    static void RemoveHud(UIHudContainer* container, UIHud* hud);

    // The mission's panels register themselves while they live; GetUI gives the first live one
    // of a type, or null.
    static void RegisterUI(Brasswick::Engine::Component* panel);
    static void UnregisterUI(Brasswick::Engine::Component* panel);
    template <class T>
    static T* GetUI()
    {
        for (const auto& panel : panels) {
            if (auto* found = dynamic_cast<T*>(panel.Get())) return found;
        }
        return nullptr;
    }

private:
    static inline std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Component>> panels;
};

} // namespace Cindral::UI
