/*
 * Resolves a hit's collider to its object or its rigid body, and gives null without a collider.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace Brasswick::Engine {

GameObject* RaycastHit::Object() const
{
    return collider ? collider->GetGameObject() : nullptr;
}

Rigidbody* RaycastHit::GetRigidbody() const
{
    return collider ? collider->AttachedRigidbody() : nullptr;
}

} // namespace Brasswick::Engine
