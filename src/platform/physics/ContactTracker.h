#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

// Contacts from overlap tests, once per frame: every collider that belongs to a rigid body
// (kinematic or not) is tested against the colliders near it; a pair that touches now and did
// not last frame is reported to the IContactHandler components of both colliders' objects.
// Triggers, and two colliders of one body, never make contacts; neither do two colliders
// without bodies. Touching is exact when a sphere is involved and for box or plane against
// any shape (separating axes); mesh against mesh is by bounds.
class ContactTracker {
public:
    void Update(PhysicsWorld& world, const std::vector<Rigidbody*>& bodies);
    void Forget(const Collider* collider);

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;  // creation indices, smaller first
    std::set<Pair> touching;
};

} // namespace Brasswick::Engine
