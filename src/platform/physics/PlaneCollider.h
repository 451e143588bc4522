#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Obb.h"

#include <glm/vec2.hpp>

namespace Brasswick::Engine {

// A flat rectangle in its object's local XZ plane (normal +Y), solid from both sides.
// Content fields: isTrigger, center [x, y, z], size [x, z] (default 10 by 10).
class PlaneCollider : public Collider {
public:
    glm::vec3 Center() const { return center; }
    void SetCenter(const glm::vec3& value) { center = value; ShapeChanged(); }
    glm::vec2 Size() const { return size; }
    void SetSize(const glm::vec2& value) { size = value; ShapeChanged(); }
    // The world shape as of the last refresh.
    const Obb& WorldBox() const { Refresh(); return box; }

    void LoadFields(const FieldReader& fields) override;

    bool RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                      glm::vec3& normal) const override;
    glm::vec3 ClosestPointShape(const glm::vec3& point) const override;
    bool OverlapsBoxShape(const Obb& other) const override;

protected:
    Bounds BuildShape(const glm::mat4& localToWorld) override;

private:
    glm::vec3 center{0.0f};
    glm::vec2 size{10.0f};
    Obb box;
};

} // namespace Brasswick::Engine
