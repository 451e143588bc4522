/*
 * Moves a body in a straight line under gravity and impulses until it lands. Setters and impulses
 * change the velocity and wake the body; Advance then turns that velocity into a proposed
 * position. Advance returns the position through `next` and leaves the transform alone, but it
 * does update the velocity and the sleeping flag. OnEnable registers the body with the physics
 * world, and OnDisable takes it out again.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Ray.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace Brasswick::Engine {

namespace {

bool Finite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void Rigidbody::SetKinematic(bool value)
{
    kinematic = value;
    if (kinematic) velocity = glm::vec3(0.0f);
    sleeping = false;
}

void Rigidbody::SetMass(float value)
{
    // Written as a negation so that NaN is refused too. AddImpulse divides by the mass, so zero
    // must not get in.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Warning("Rigidbody: mass must be positive; kept " + std::to_string(mass));
        return;
    }
    mass = value;
}

void Rigidbody::SetVelocity(const glm::vec3& value)
{
    if (!Finite(value)) return;
    velocity = value;
    sleeping = false;
}

void Rigidbody::AddImpulse(const glm::vec3& impulse)
{
    if (kinematic || !Finite(impulse)) return;
    velocity += impulse / mass;
    sleeping = false;
}

void Rigidbody::AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& /*point*/)
{
    AddImpulse(impulse);
}

void Rigidbody::AddExplosionImpulse(float strength, const glm::vec3& center, float radius)
{
    if (!(radius > 0.0f) || !GetGameObject()) return;
    const glm::vec3 offset = GetGameObject()->GetTransform().Position() - center;
    const float distance = glm::length(offset);
    if (distance >= radius) return;
    // At the exact centre, offset / distance would be 0 / 0, hence the fixed upward direction.
    const glm::vec3 direction = distance > 0.0f ? offset / distance : glm::vec3(0.0f, 1.0f, 0.0f);
    // The push fades linearly: strength 10 and radius 4 at distance 1 give an impulse of 7.5.
    AddImpulse(direction * (strength * (1.0f - distance / radius)));
}

void Rigidbody::LoadFields(const FieldReader& fields)
{
    SetMass(fields.GetFloat("mass", mass));
    kinematic = fields.GetBool("isKinematic", kinematic);
    useGravity = fields.GetBool("useGravity", useGravity);
}

void Rigidbody::OnEnable()
{
    if (Application* app = Application::Current()) app->Physics().Add(this);
}

void Rigidbody::OnDisable()
{
    if (world) world->Remove(this);
}

bool Rigidbody::Advance(PhysicsWorld& physics, float deltaTime, glm::vec3& next)
{
    if (kinematic || sleeping || !(deltaTime > 0.0f)) return false;
    // Velocity changes before the move is worked out, so a body at rest already falls in its first
    // step.
    if (useGravity) velocity += physics.gravity * deltaTime;
    const glm::vec3 position = GetGameObject()->GetTransform().Position();
    const glm::vec3 move = velocity * deltaTime;

    // How far the body reaches below its position.
    float below = 0.0f;
    for (Collider* collider : GetGameObject()->GetComponents<Collider>()) {
        if (collider->IsActiveAndEnabled()) below = std::max(below, position.y - collider->GetBounds().Min().y);
    }
    if (move.y < 0.0f) {
        const Ray down{position, glm::vec3(0.0f, -1.0f, 0.0f)};
        // move.y is negative here, so this adds the fall to the body's depth: below 1 and move.y
        // -0.5 give a reach of 1.5.
        const float reach = below - move.y;
        for (const RaycastHit& hit : physics.RaycastAll(down, reach, PhysicsWorld::kDefaultRaycastLayers)) {
            const Rigidbody* other = hit.GetRigidbody();
            // Colliders without a body and those of other kinematic bodies count as ground. The
            // first hit left after this test decides the landing, so the order of RaycastAll's
            // result matters.
            if (hit.collider->IsTrigger() || other == this || (other && !other->kinematic)) continue;
            // Puts the body's bottom on the hit: ground at y 2 with below 1 gives y 3. The
            // sideways move is kept in full.
            next = {position.x + move.x, hit.point.y + below, position.z + move.z};
            velocity = glm::vec3(0.0f);
            sleeping = true;
            return true;
        }
    }
    next = position + move;
    if (next.y < kFloor) {
        next.y = kFloor;
        velocity = glm::vec3(0.0f);
        sleeping = true;
    }
    return true;
}

} // namespace Brasswick::Engine
