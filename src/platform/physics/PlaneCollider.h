#pragma once

#include "platform/physics/OrientedBoxCollider.h"

#include <glm/vec2.hpp>

namespace Brasswick::Engine {

// A flat rectangle in its object's local XZ plane (normal +Y), solid from both sides.
// Content fields: isTrigger, center [x, y, z], size [x, z] (default 10 by 10).
class PlaneCollider : public OrientedBoxCollider {
public:
    glm::vec2 Size() const { return size; }
    void SetSize(const glm::vec2& value) { size = value; ShapeChanged(); }

    void LoadFields(const FieldReader& fields) override;

protected:
    glm::vec3 LocalHalfSize() const override { return {size.x * 0.5f, 0.0f, size.y * 0.5f}; }

private:
    glm::vec2 size{10.0f};
};

} // namespace Brasswick::Engine
