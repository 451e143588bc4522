#pragma once

namespace Brasswick::Engine {

class ComponentRegistry;

// Names the physics components for scenes: BoxCollider, SphereCollider, PlaneCollider,
// MeshCollider, Rigidbody.
class PhysicsComponents {
public:
    static void Register(ComponentRegistry& registry);
};

} // namespace Brasswick::Engine
