#pragma once

#include "platform/render/Bounds.h"
#include "platform/scene/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Brasswick::Engine {

struct Obb;
class PhysicsWorld;
class Rigidbody;

// Base of the shapes queries hit: box, sphere, plane and mesh. A collider is in the physics
// world while it is active and enabled; its layer is its object's. Shapes follow the object's
// transform (queries see moves at once). Content field: isTrigger (bool).
// Triggers are hit by queries and the pointer like any collider, but never report contacts.
class Collider : public Component {
public:
    Collider();

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { trigger = value; }
    // Axis-aligned world box around the shape, for the current transform.
    Bounds GetBounds() const;
    // The point of the shape nearest to `point` (the point itself when inside a box or sphere).
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    // On its object or the nearest ancestor, inactive ones included; null when none.
    Rigidbody* AttachedRigidbody() const;
    // Ties between hits at equal distance go to the collider made first.
    std::uint64_t CreationIndex() const { return creationIndex; }

    void LoadFields(const FieldReader& fields) override;

    // World-space shape tests of the physics world, after Refresh.
    virtual bool RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              float& distance, glm::vec3& normal) const = 0;
    virtual glm::vec3 ClosestPointShape(const glm::vec3& point) const = 0;
    virtual bool OverlapsBoxShape(const Obb& box) const = 0;

    // Rebuilds the world shape when the transform or the shape changed; true when it did.
    bool Refresh() const;

protected:
    // Caches the world shape for this local-to-world matrix and returns its bounds.
    virtual Bounds BuildShape(const glm::mat4& localToWorld) = 0;
    // For size setters: the shape is rebuilt before the next query.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    mutable std::uint64_t builtVersion = 0;
    mutable Bounds bounds;
    mutable bool shapeDirty = true;
    // Rebuilt since the world last put it in the grid.
    mutable bool gridDirty = true;
    PhysicsWorld* world = nullptr;
    int slot = -1;
    std::uint64_t creationIndex;
    bool trigger = false;
};

} // namespace Brasswick::Engine
