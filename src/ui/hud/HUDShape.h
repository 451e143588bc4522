#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

#include <string>
#include <unordered_map>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Shapes {
class IShape;
class IShapeRenderer;
} // namespace Cindral::Shapes

namespace Cindral::Dungeon::UI {

// Named area shapes of the battle HUD: one shape renderer per id, made from a template under
// the 3D view's dynamic objects the first time the id is shown and reused; shown and hidden by
// enabling its mesh renderer. The registry outlives a battle and holds weak handles.
class HUDShape : public HUDElement {
public:
    static inline std::unordered_map<std::string, Brasswick::Engine::ObjectRef<Brasswick::Engine::Component>> shapes;

    // The id's shape (made from `prefab` and built from `data` for a new id; rebuilt from the
    // data only with `forceCreate` for a known one), put at the world position, turned to
    // `lookAt` unless it is at it, its mesh renderer enabled; with a parent it then moves under
    // it keeping its world pose. A new id without template, or whose copy has no shape
    // renderer: a warning naming it, nothing registered.
    void Show(const std::string& id, const std::string& prefab, const Shapes::IShape& data, const glm::vec3& position,
              const glm::vec3& lookAt, bool forceCreate, Brasswick::Engine::GameObject* parent = nullptr);
    // Disables the id's mesh renderer; nothing for an unknown id.
    void Hide(const std::string& id);
    // Hides every registered shape.
    void Hide() override;
    // The id's shape renderer, or null.
    static Shapes::IShapeRenderer* Get(const std::string& id);

protected:
    // The registry is emptied; the shapes stay for their scene to destroy.
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::UI
