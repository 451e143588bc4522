#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Obb.h"

namespace Brasswick::Engine {

// A box of `size` around `center`, in its object's local space.
// Content fields: isTrigger, center [x, y, z], size [x, y, z] (default 1, 1, 1; negative sizes count as positive).
class BoxCollider : public Collider {
public:
    glm::vec3 Center() const { return center; }
    void SetCenter(const glm::vec3& value) { center = value; ShapeChanged(); }
    glm::vec3 Size() const { return size; }
    void SetSize(const glm::vec3& value) { size = value; ShapeChanged(); }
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
    glm::vec3 size{1.0f};
    Obb box;
};

} // namespace Brasswick::Engine
