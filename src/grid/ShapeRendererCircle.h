#pragma once

#include "grid/IShapeCircle.h"
#include "grid/ShapeCircle.h"
#include "grid/ShapeRenderer.h"

namespace Cindral::Shapes {

// Shows a disc; its content fields are the disc's values (besides the common ones): "offset",
// "range", "smoothness".
class ShapeRendererCircle : public ShapeRenderer<ShapeCircle>, public IShapeCircle {
public:
    glm::vec3 GetOffset() const override { return offset; }
    float GetRange() const override { return range; }
    int GetSmoothness() const override { return smoothness; }
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    glm::vec3 offset{0.0f};
    float range = 1.0f;
    int smoothness = 24;

protected:
    void AutoCreateShape() override { CreateShape(*this); }
};

} // namespace Cindral::Shapes
