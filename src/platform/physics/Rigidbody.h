#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {

class PhysicsWorld;

// Just the body physics the game asks for: a kinematic flag, impulses (at a point, or from an
// explosion) and falling under gravity until the body rests on the ground. Only linear motion:
// no rotation, joints, friction or stacking. The body falls onto colliders that are not
// triggers and not part of another moving body, on the default ray-cast layers; it lands when
// the bottom of its own colliders' bounds (or its position, without colliders) reaches them,
// then stops and sleeps until the next impulse. Sideways motion passes through walls. Bodies
// under other bodies (the bones of a ragdoll) each move by their own velocity.
// Content fields: mass (default 1), isKinematic, useGravity (default true).
class Rigidbody : public Component {
public:
    // A body that falls out of the world stops here.
    static constexpr float kFloor = -1000.0f;

    bool IsKinematic() const { return kinematic; }
    // Going kinematic stops the body where it is.
    void SetKinematic(bool value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    float Mass() const { return mass; }
    // Refused (kept) unless positive and finite.
    void SetMass(float value);
    glm::vec3 Velocity() const { return velocity; }
    void SetVelocity(const glm::vec3& value);
    // At rest on the ground (or stopped at the floor) since its last push.
    bool IsSleeping() const { return sleeping; }

    // Velocity changes by impulse / mass. Kinematic bodies ignore impulses. The point only
    // matters for rotation, which these bodies do not have; it is taken for the callers' sake.
    void AddImpulse(const glm::vec3& impulse);
    void AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& point);
    // An impulse away from `center` of strength * (1 - d / radius), d the distance from the
    // centre to the body's position; nothing at d >= radius or for radius <= 0. A body at the
    // centre is pushed straight up. No upward modifier.
    void AddExplosionImpulse(float strength, const glm::vec3& center, float radius);

    void LoadFields(const FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // The world position this body moves to in this step, from where every body stood at the
    // start of it; false when it does not move.
    bool Advance(PhysicsWorld& world, float deltaTime, glm::vec3& next);

    PhysicsWorld* world = nullptr;
    glm::vec3 velocity{0.0f};
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    bool sleeping = false;
};

} // namespace Brasswick::Engine
