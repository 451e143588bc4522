/*
 * Keeps a collider's world shape in step with its object by rebuilding on demand: GetBounds and
 * ClosestPoint call Refresh first, which compares the transform's version with the one last built.
 * Enabling adds the collider to the current application's physics world, and disabling removes it
 * from the world it is in.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Application.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Engine {

namespace {

std::uint64_t nextCreationIndex = 0;

} // namespace

Collider::Collider() : creationIndex(nextCreationIndex++) {}

Bounds Collider::GetBounds() const
{
    Refresh();
    return bounds;
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const
{
    Refresh();
    return ClosestPointShape(point);
}

Rigidbody* Collider::AttachedRigidbody() const
{
    return GetGameObject() ? GetGameObject()->GetComponentInParent<Rigidbody>(true) : nullptr;
}

void Collider::LoadFields(const FieldReader& fields)
{
    trigger = fields.GetBool("isTrigger", trigger);
}

bool Collider::Refresh() const
{
    if (!GetGameObject()) return false;
    const Transform& transform = GetGameObject()->GetTransform();
    // Both tests are needed: a size change leaves the transform's version alone, and a move leaves
    // shapeDirty alone.
    if (!shapeDirty && transform.Version() == builtVersion) return false;
    builtVersion = transform.Version();
    shapeDirty = false;
    gridDirty = true;
    // The cached shape is a derived view of the transform, not observable state.
    bounds = const_cast<Collider*>(this)->BuildShape(transform.LocalToWorldMatrix());
    return true;
}

void Collider::ShapeChanged()
{
    shapeDirty = true;
    // Outside a world there is nobody to tell; the dirty flag alone brings the rebuild at the next
    // Refresh.
    if (world) world->ColliderChanged();
}

void Collider::OnEnable()
{
    if (Application* app = Application::Current()) {
        app->Physics().Add(this);
    }
}

void Collider::OnDisable()
{
    if (world) world->Remove(this);
}

} // namespace Brasswick::Engine
