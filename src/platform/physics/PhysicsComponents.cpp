/*
 * Ties each physics component type to the name it is registered under, in one call on the given
 * registry.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/ComponentRegistry.h"

namespace Brasswick::Engine {

void PhysicsComponents::Register(ComponentRegistry& registry)
{
    // The strings are keys independent of the C++ names: renaming a class leaves its key alone,
    // while changing a string changes the name to look up.
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<PlaneCollider>("PlaneCollider");
    registry.Register<MeshCollider>("MeshCollider");
    registry.Register<Rigidbody>("Rigidbody");
}

} // namespace Brasswick::Engine
