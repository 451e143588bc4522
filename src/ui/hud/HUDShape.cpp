/*
 * Keeps shape renderers in a static map shared by every HUDShape and toggles their mesh renderers,
 * leaving the objects themselves active. The map stores each one as a Component, and Get casts it
 * back to IShapeRenderer. Hide leaves the built geometry in place, so a later Show of the same id
 * only has to pose and enable it.
 */
#include "ui/hud/HUDShape.h"

#include "grid/IShapeRenderer.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDWorldObjects.h"

namespace Cindral::Dungeon::UI {

namespace {

void SetShown(Shapes::IShapeRenderer& shape, bool shown)
{
    if (Brasswick::Engine::MeshRenderer* renderer = shape.GetMeshRenderer()) renderer->SetEnabled(shown);
}

} // namespace

void HUDShape::Show(const std::string& id, const std::string& prefab, const Shapes::IShape& data, const glm::vec3& position,
                    const glm::vec3& lookAt, bool forceCreate, Brasswick::Engine::GameObject* parent)
{
    Shapes::IShapeRenderer* shape = Get(id);
    if (!shape) {
        Brasswick::Engine::GameObject* copy = HUDWorldObjects::Create("HUDShape", id, prefab, true);
        if (!copy) return;
        shape = copy->GetComponent<Shapes::IShapeRenderer>();
        // Casting a null shape gives null as well, so the one test below covers both a missing
        // renderer and one that is not a Component.
        auto* component = dynamic_cast<Brasswick::Engine::Component*>(shape);
        if (!component) {
            Brasswick::Engine::Log::Warning("HUDShape \"" + id + "\": template '" + prefab + "' has no shape renderer; nothing shown");
            // The copy is not in the registry yet, so nothing here could find it again; each
            // failed Show would leave another one behind.
            Brasswick::Engine::GameObject::Destroy(copy);
            return;
        }
        shape->CreateShape(data);
        // Kept dark until the pose is set further down.
        SetShown(*shape, false);
        shapes[id] = component;
    } else if (forceCreate) {
        shape->CreateShape(data);
    }
    Brasswick::Engine::Transform& transform = shape->GetGameObject()->GetTransform();
    transform.SetPosition(position);
    if (position != lookAt) transform.LookAt(lookAt);
    SetShown(*shape, true);
    // Parenting comes last and keeps the world pose, so the position and rotation just set
    // survive. Without a parent argument, a shape parented by an earlier call stays under that
    // parent.
    if (parent) transform.SetParent(&parent->GetTransform(), true);
}

void HUDShape::Hide(const std::string& id)
{
    if (Shapes::IShapeRenderer* shape = Get(id)) SetShown(*shape, false);
}

void HUDShape::Hide()
{
    for (const auto& [id, held] : shapes) {
        if (auto* shape = dynamic_cast<Shapes::IShapeRenderer*>(held.Get())) SetShown(*shape, false);
    }
}

Shapes::IShapeRenderer* HUDShape::Get(const std::string& id)
{
    const auto found = shapes.find(id);
    return found == shapes.end() ? nullptr : dynamic_cast<Shapes::IShapeRenderer*>(found->second.Get());
}

void HUDShape::OnDestroy()
{
    shapes.clear();
}

} // namespace Cindral::Dungeon::UI
