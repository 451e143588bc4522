#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace Brasswick::Engine {
class Camera;
class GameObject;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

class UIHud;

// The screen layer that holds the anchored HUDs of one view (battle or exploration); its
// object is their parent. After every frame it re-places its anchors and orders them by depth,
// the farthest first, so that nearer ones draw on top.
class UIHudContainer : public Brasswick::Engine::Component {
public:
    // Anchors by a caller's key, shared by every container; emptied when any container goes.
    static inline std::unordered_map<const void*, Brasswick::Engine::ObjectRef<UIHud>> uiHudsLibrary;

    // A copy of the template under the container at scale one (its world HUD container, if
    // any, initialised), anchored to the object or to the fixed world point through the
    // camera and registered under the key when one is given: a key already registered has its
    // anchor removed and destroyed first. Without a template: a warning and null.
    UIHud* Add(std::string_view hudTemplate, Brasswick::Engine::GameObject* target,
               Brasswick::Engine::Camera* camera, const void* id = nullptr);
    UIHud* Add(std::string_view hudTemplate, glm::vec3 position, Brasswick::Engine::Camera* camera,
               const void* id = nullptr);
    // Takes the anchor off the list and destroys its object; null does nothing.
    void Remove(Brasswick::Engine::GameObject* hud);
    // An anchor goes by its object (the key form would take it for a key).
    void Remove(const UIHud* hud) = delete;
    // Unregisters the key and removes its anchor; a null or unknown key does nothing.
    void Remove(const void* id);

    // Registers the anchor under the key (nothing for a null key); the anchor the key held
    // before, if another, is removed from its container and destroyed.
    static void AddToLibrary(const void* id, UIHud* hud);
    // The live anchor registered under the key, or null.
    static UIHud* GetFromLibrary(const void* id);

    // The live anchors it holds, in its current order.
    std::vector<UIHud*> GetHuds() const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The copy of the template, made ready to anchor; null (reported) when none is made.
    UIHud* Create(std::string_view hudTemplate);
    void SortByDepth();

    std::vector<Brasswick::Engine::ObjectRef<UIHud>> huds;
};

} // namespace Cindral::Dungeon::UI
