#pragma once

#include "grid/Shape.h"

#include <memory>

namespace Cindral::Shapes {

class IShapeRectangle;
class ShapeDataRectangle;

// A rectangle `width` wide across the direction `rotationOffset`, reaching from 1 unit off
// the offset to the range.
class ShapeRectangle : public Shape {
public:
    ShapeRectangle(const glm::vec3& offset, float width, float range, float rotationOffset);
    explicit ShapeRectangle(const IShapeRectangle& data);

    float Width() const { return width; }
    // Ignored at 0 or below.
    void SetWidth(float value);
    float RotationOffset() const { return rotationOffset; }
    // Kept modulo 360, sign kept.
    void SetRotationOffset(float value);

    ShapeGeometry GetGeometry() override;
    std::vector<Brasswick::Engine::Ray> GetRays(const Brasswick::Engine::Transform& transform) const override;
    static constexpr std::string_view kKind = "ShapeRectangle";
    std::string_view KindName() const override { return kKind; }
    std::shared_ptr<ShapeDataRectangle> CreateData() const;

private:
    float width = 0.0f;
    float rotationOffset = 0.0f;
};

} // namespace Cindral::Shapes
