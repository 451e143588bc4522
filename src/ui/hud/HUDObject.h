#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

#include <string>
#include <unordered_map>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// Named world objects of the battle HUD (markers and the like): one object per id, made from a
// template under the 3D view's dynamic objects the first time the id is shown and reused, only
// switched off when hidden. The registry outlives a battle and holds weak handles: an object
// the scene unload destroyed reads as unknown and is made again.
class HUDObject : public HUDElement {
public:
    static inline std::unordered_map<std::string, Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> objects;

    // The id's object (made from `prefab` for a new id; the template is ignored for a known
    // one) at the local position and scale under the dynamic objects, turned to `lookAt`
    // unless it is at it, and switched on. A new id without template, or whose template
    // cannot be made: a warning naming it, nothing registered.
    void Show(const std::string& id, const std::string& prefab, const glm::vec3& position, const glm::vec3& lookAt,
              const glm::vec3& scale);
    // Switches the id's object off; nothing for an unknown id.
    void Hide(const std::string& id);
    // Switches every registered object off.
    void Hide() override;
    // The id's object, or null.
    static Brasswick::Engine::GameObject* Get(const std::string& id);

protected:
    // The registry is emptied; the objects stay for their scene to destroy.
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::UI
