/*
 * Builds a disc's mesh and edge rays from the offset, range and smoothness held by the base class.
 * The constructor passes its arguments through the base setters, so a refused value leaves the
 * default in place. Rim vertices and rays both step evenly through 360 degrees.
 */
#include "grid/ShapeCircle.h"

#include "grid/ShapeDataCircle.h"
#include "grid/ShapeMath.h"
#include "platform/render/Ray.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace Cindral::Shapes {

ShapeCircle::ShapeCircle(const glm::vec3& offset, float range, int smoothness)
{
    Begin(offset, range, true);
    SetSmoothness(smoothness);
}

ShapeCircle::ShapeCircle(const IShapeCircle& data) : ShapeCircle(data.GetOffset(), data.GetRange(), data.GetSmoothness()) {}

ShapeGeometry ShapeCircle::GetGeometry()
{
    const int n = smoothness;
    // The fan hangs on rim vertex 0, without a centre vertex: n = 4 gives the triangles (0, 2, 1)
    // and (0, 3, 2). Fewer than 3 vertices give none.
    ShapeGeometry geometry(static_cast<std::size_t>(n), n < 3 ? 0u : static_cast<std::size_t>(3 * (n - 2)));
    const float step = 360.0f / static_cast<float>(n);
    float angle = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float radians = angle * ShapeMath::kDegToRad;
        geometry.vertices[i] = {offset.x + range * std::cos(radians), offset.y, offset.z + range * std::sin(radians)};
        geometry.colors[i] = glm::vec4(1.0f);
        angle += step;
    }
    for (int j = 0; j + 2 < n; ++j) {
        geometry.triangles[3 * j] = 0;
        geometry.triangles[3 * j + 1] = j + 2;
        geometry.triangles[3 * j + 2] = j + 1;
    }
    return geometry;
}

std::vector<Brasswick::Engine::Ray> ShapeCircle::GetRays(const Brasswick::Engine::Transform& transform) const
{
    const float step = 360.0f / static_cast<float>(smoothness);
    // The first ray points along negative x before the transform's rotation is applied.
    return ShapeMath::FanRays(transform.Position() + offset, transform.Rotation(), 180.0f, step, smoothness);
}

std::shared_ptr<ShapeDataCircle> ShapeCircle::CreateData() const
{
    return std::make_shared<ShapeDataCircle>(offset, range, smoothness);
}

} // namespace Cindral::Shapes
