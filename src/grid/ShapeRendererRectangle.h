#pragma once

#include "grid/IShapeRectangle.h"
#include "grid/ShapeRectangle.h"
#include "grid/ShapeRenderer.h"

namespace Cindral::Shapes {

// Shows a rectangle; content fields besides the common ones: "offset", "range" (its length),
// "width", "rotationOffset".
class ShapeRendererRectangle : public ShapeRenderer<ShapeRectangle>, public IShapeRectangle {
public:
    glm::vec3 GetOffset() const override { return offset; }
    float GetWidth() const override { return width; }
    float GetRange() const override { return range; }
    float GetRotationOffset() const override { return rotationOffset; }
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    glm::vec3 offset{0.0f};
    float range = 1.0f;
    float width = 1.0f;
    float rotationOffset = 0.0f;

protected:
    void AutoCreateShape() override { CreateShape(*this); }
};

} // namespace Cindral::Shapes
