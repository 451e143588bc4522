#pragma once

#include <glm/vec3.hpp>

namespace Brasswick::Engine {

class Collider;
class GameObject;
class Rigidbody;

// One hit of a query: where, the surface normal there (facing the query), how far along the
// ray, and the collider. Distance 0 in a sphere sweep means the sphere overlapped it at start.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    // The collider's object (parents through GameObject::Parent).
    GameObject* Object() const;
    // The rigid body the collider belongs to (on its object or an ancestor), or null.
    Rigidbody* GetRigidbody() const;
};

} // namespace Brasswick::Engine
