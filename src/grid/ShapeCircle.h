#pragma once

#include "grid/Shape.h"

#include <memory>

namespace Cindral::Shapes {

class IShapeCircle;
class ShapeDataCircle;

// A flat disc around the offset, drawn as a fan of `smoothness` rim vertices.
class ShapeCircle : public Shape {
public:
    ShapeCircle(const glm::vec3& offset, float range, int smoothness);
    explicit ShapeCircle(const IShapeCircle& data);

    ShapeGeometry GetGeometry() override;
    std::vector<Brasswick::Engine::Ray> GetRays(const Brasswick::Engine::Transform& transform) const override;
    static constexpr std::string_view kKind = "ShapeCircle";
    std::string_view KindName() const override { return kKind; }
    std::shared_ptr<ShapeDataCircle> CreateData() const;
};

} // namespace Cindral::Shapes
