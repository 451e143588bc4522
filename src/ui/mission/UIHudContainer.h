#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <map>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Camera;
class GameObject;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

class UIHud;

// The screen layer that holds the interface HUDs of one view (battle or exploration); its
// object is their parent.
class UIHudContainer : public Brasswick::Engine::Component {
public:
    void Add(UIHud* hud);
    // Nothing for a HUD it does not hold.
    void Remove(const UIHud* hud);
    bool Contains(const UIHud* hud) const;
    // The live HUDs it holds, in the order added.
    std::vector<UIHud*> GetHuds() const;

    // A screen object made from the template under the container, kept at the world position
    // as the camera sees it and registered under the key (a used key is taken over; the object
    // it held stays); returns the object. Without a template: an error, nothing made.
    Brasswick::Engine::GameObject* Add(std::string_view templatePath, glm::vec3 worldPosition,
                                       Brasswick::Engine::Camera* camera, const void* key);
    // Unregisters and destroys the object of the key; a null or unknown key does nothing.
    void Remove(const void* key);
    // The live object registered under the key, or null.
    Brasswick::Engine::GameObject* Get(const void* key) const;

protected:
    void LateUpdate() override;

private:
    struct Anchored {
        Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> object;
        glm::vec3 worldPosition{0.0f};
        Brasswick::Engine::ObjectRef<Brasswick::Engine::Camera> camera;
    };
    static void Place(const Anchored& anchored);

    std::vector<Brasswick::Engine::ObjectRef<UIHud>> huds;
    std::map<const void*, Anchored> anchored;
};

} // namespace Cindral::Dungeon::UI
