#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Camera;
class GameObject;
}

namespace Cindral::UI {
class UIHud;
class UIHudContainer;
}

namespace Cindral::Dungeon::UI {

class IUIElement;
class UIWindowManager;

// The root of a mission's interface. When it is made it gathers every screen under it
// (IUIElement, inactive objects included, depth first) into the registry and puts each into
// its hidden start state; everything in a mission reaches a screen through GetUI. The statics
// hold while the root lives and are cleared when it is destroyed.
class UIManager : public Brasswick::Engine::Component {
public:
    UIManager();
    ~UIManager() override;

    // The HUD layers of the battle view and of the exploration map.
    static inline Brasswick::Engine::ObjectRef<::Cindral::UI::UIHudContainer> containerHudBattle;
    static inline Brasswick::Engine::ObjectRef<::Cindral::UI::UIHudContainer> containerHudExplo;
    // The mission's windows (the pause menu...).
    static inline Brasswick::Engine::ObjectRef<UIWindowManager> windowManager;

    // A copy of the template inside the container, following `target` as `camera` sees it;
    // the copy's UIHud (added when the template has none). Null without a container, or
    // when the template cannot be made (logged, naming it).
    static ::Cindral::UI::UIHud* AddHud(::Cindral::UI::UIHudContainer* container, std::string_view hudTemplate,
                                        Brasswick::Engine::GameObject* target, Brasswick::Engine::Camera* camera);
    // Takes the HUD out of the container and destroys its object; nothing for a HUD already gone.
    static void RemoveHud(::Cindral::UI::UIHudContainer* container, ::Cindral::UI::UIHud* hud);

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

protected:
    void Awake() override;
    void OnDestroy() override;

    // Gathers the screens under the root and initialises and hides each, in order.
    void Register();

private:
    // A screen and the component that carries it: the handle says whether it still lives.
    struct Entry {
        IUIElement* element = nullptr;
        Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> owner;
    };
    static inline std::vector<Entry> uis;
};

} // namespace Cindral::Dungeon::UI
