/*
 * Builds a flat ring mesh from two circles of vertices joined by a closed band of quads. The
 * constructors pass their values through the setters, so the same checks apply to them as to later
 * changes.
 */
#include "grid/ShapeRing.h"

#include "grid/ShapeDataRing.h"
#include "grid/ShapeMath.h"
#include "platform/render/Ray.h"

#include <cmath>

namespace Cindral::Shapes {

ShapeRing::ShapeRing(const glm::vec3& offset, float range, float thickness, int smoothness)
{
    // The ring keeps the default maximum.
    Begin(offset, range, false);
    SetSmoothness(smoothness);
    // A refused thickness, such as 0, leaves the default of 0.15.
    SetThickness(thickness);
}

ShapeRing::ShapeRing(const IShapeRing& data)
    : ShapeRing(data.GetOffset(), data.GetRange(), data.GetThickness(), data.GetSmoothness())
{
}

void ShapeRing::SetThickness(float value)
{
    // NaN and infinity are dropped as well, and a refused value notifies nobody.
    if (!std::isfinite(value) || value <= 0.0f) return;
    thickness = value;
    NotifyShapeModification();
}

ShapeGeometry ShapeRing::GetGeometry()
{
    offset = glm::vec3(0.0f);
    const int n = smoothness;
    ShapeGeometry geometry(static_cast<std::size_t>(2 * n), static_cast<std::size_t>(6 * n));
    const float inner = range - thickness;
    // 24 segments give steps of 15 degrees.
    const float step = 360.0f / static_cast<float>(n);
    float angle = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float radians = angle * ShapeMath::kDegToRad;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // The outer circle fills indices 0 to n - 1 and the inner one n to 2n - 1, so vertex n + i
        // lies straight inwards from vertex i.
        geometry.vertices[i] = {range * c, 0.1f, range * s};
        geometry.vertices[n + i] = {inner * c, 0.1f, inner * s};
        angle += step;
    }
    for (int i = 0; i < n; ++i) {
        // The modulo closes the band: with n = 24, segment 23 joins back to vertex 0 and writes
        // the triangles 23, 47, 0 and 0, 47, 24.
        const int next = (i + 1) % n;
        const int at = 6 * i;
        geometry.triangles[at] = i;
        geometry.triangles[at + 1] = n + i;
        geometry.triangles[at + 2] = next;
        geometry.triangles[at + 3] = next;
        geometry.triangles[at + 4] = n + i;
        geometry.triangles[at + 5] = n + next;
    }
    return geometry;
}

std::vector<Brasswick::Engine::Ray> ShapeRing::GetRays(const Brasswick::Engine::Transform& /*transform*/) const
{
    std::vector<Brasswick::Engine::Ray> rays(static_cast<std::size_t>(smoothness));
    for (Brasswick::Engine::Ray& ray : rays) ray = {glm::vec3(0.0f), glm::vec3(0.0f)};
    return rays;
}

std::shared_ptr<ShapeDataRing> ShapeRing::CreateData() const
{
    return std::make_shared<ShapeDataRing>(offset, range, thickness, smoothness);
}

} // namespace Cindral::Shapes
