#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Obb.h"

namespace Brasswick::Engine {

// Shared by the box and plane colliders: a box (flat for the plane) around `center` in its
// object's local space, kept in the world as an oriented box. Content field: center [x, y, z].
class OrientedBoxCollider : public Collider {
public:
    glm::vec3 Center() const { return center; }
    void SetCenter(const glm::vec3& value) { center = value; ShapeChanged(); }
    // The world shape for the current transform.
    const Obb& WorldBox() const { Refresh(); return box; }

    void LoadFields(const FieldReader& fields) override;

    bool RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                      glm::vec3& normal) const override;
    glm::vec3 ClosestPointShape(const glm::vec3& point) const override;
    bool OverlapsBoxShape(const Obb& other) const override;

protected:
    virtual glm::vec3 LocalHalfSize() const = 0;
    Bounds BuildShape(const glm::mat4& localToWorld) override;

private:
    glm::vec3 center{0.0f};
    Obb box;
};

} // namespace Brasswick::Engine
