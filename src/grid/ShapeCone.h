#pragma once

#include "grid/Shape.h"

#include <memory>

namespace Cindral::Shapes {

class IShapeCone;
class ShapeDataCone;

// A band along the curved edge of a cone around the offset: four vertex rows per direction,
// `smoothness` segments over the total angle.
class ShapeCone : public Shape {
public:
    ShapeCone(const glm::vec3& offset, float range, float totalAngle, float rotationOffset);
    explicit ShapeCone(const IShapeCone& data);

    float TotalAngle() const { return totalAngle; }
    // Ignored at 0 or below; otherwise kept modulo 360 (so 360 becomes 0).
    void SetTotalAngle(float value);
    float RotationOffset() const { return rotationOffset; }
    // Kept modulo 360, sign kept.
    void SetRotationOffset(float value);

    ShapeGeometry GetGeometry() override;
    std::vector<Brasswick::Engine::Ray> GetRays(const Brasswick::Engine::Transform& transform) const override;
    static constexpr std::string_view kKind = "ShapeCone";
    std::string_view KindName() const override { return kKind; }
    std::shared_ptr<ShapeDataCone> CreateData() const;

private:
    float totalAngle = 90.0f;
    float rotationOffset = 0.0f;
};

} // namespace Cindral::Shapes
