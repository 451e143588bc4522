#pragma once

#include "platform/physics/Collider.h"

namespace Brasswick::Engine {

// A ball of `radius` around `center` in local space; the radius scales by the largest axis of
// the object's world scale. Content fields: isTrigger, center [x, y, z], radius (default 0.5).
class SphereCollider : public Collider {
public:
    glm::vec3 Center() const { return center; }
    void SetCenter(const glm::vec3& value) { center = value; ShapeChanged(); }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; ShapeChanged(); }
    glm::vec3 WorldCenter() const { Refresh(); return worldCenter; }
    float WorldRadius() const { Refresh(); return worldRadius; }

    void LoadFields(const FieldReader& fields) override;

    bool RaycastShape(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                      glm::vec3& normal) const override;
    glm::vec3 ClosestPointShape(const glm::vec3& point) const override;
    bool OverlapsBoxShape(const Obb& box) const override;

protected:
    Bounds BuildShape(const glm::mat4& localToWorld) override;

private:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    glm::vec3 worldCenter{0.0f};
    float worldRadius = 0.5f;
};

} // namespace Brasswick::Engine
