#pragma once

#include "grid/Shape.h"

#include <memory>

namespace Cindral::Shapes {

class IShapeRing;
class ShapeDataRing;

// A ring of `thickness` inside the range, always built around the origin slightly above the
// floor. Its colours and texture coordinates stay zero.
class ShapeRing : public Shape {
public:
    ShapeRing(const glm::vec3& offset, float range, float thickness, int smoothness);
    explicit ShapeRing(const IShapeRing& data);

    float Thickness() const { return thickness; }
    // Ignored at 0 or below.
    void SetThickness(float value);

    // Puts the offset back to zero first, telling no listener.
    ShapeGeometry GetGeometry() override;
    // One empty ray per segment: a ring has no edge to cast along.
    std::vector<Brasswick::Engine::Ray> GetRays(const Brasswick::Engine::Transform& transform) const override;
    static constexpr std::string_view kKind = "ShapeRing";
    std::string_view KindName() const override { return kKind; }
    std::shared_ptr<ShapeDataRing> CreateData() const;

private:
    float thickness = 0.15f;
};

} // namespace Cindral::Shapes
