#pragma once

#include "grid/IShapeCone.h"
#include "grid/ShapeCone.h"
#include "grid/ShapeRenderer.h"

namespace Cindral::Shapes {

// Shows a cone band; content fields besides the common ones: "offset", "range", "angle",
// "rotationOffset".
class ShapeRendererCone : public ShapeRenderer<ShapeCone>, public IShapeCone {
public:
    glm::vec3 GetOffset() const override { return offset; }
    float GetRange() const override { return range; }
    float GetAngle() const override { return angle; }
    float GetRotationOffset() const override { return rotationOffset; }
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    glm::vec3 offset{0.0f};
    float range = 1.0f;
    float angle = 90.0f;
    float rotationOffset = 0.0f;

protected:
    void AutoCreateShape() override { CreateShape(*this); }
};

} // namespace Cindral::Shapes
