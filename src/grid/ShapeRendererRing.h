#pragma once

#include "grid/IShapeRing.h"
#include "grid/ShapeRing.h"
#include "grid/ShapeRenderer.h"

namespace Cindral::Shapes {

// Shows a ring; content fields besides the common ones: "offset", "range", "thickness",
// "smoothness".
class ShapeRendererRing : public ShapeRenderer<ShapeRing>, public IShapeRing {
public:
    glm::vec3 GetOffset() const override { return offset; }
    float GetRange() const override { return range; }
    float GetThickness() const override { return thickness; }
    int GetSmoothness() const override { return smoothness; }
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    glm::vec3 offset{0.0f};
    float range = 1.0f;
    float thickness = 0.15f;
    int smoothness = 24;

protected:
    void AutoCreateShape() override { CreateShape(*this); }
};

} // namespace Cindral::Shapes
