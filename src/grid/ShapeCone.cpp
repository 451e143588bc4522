/*
 * Builds the banded mesh and the rays of a cone from its angle, its rotation offset and the base
 * class's range. Directions are spread around the rotation offset, half the total angle to either
 * side. GetGeometry and GetRays divide by the smoothness, which the base setter keeps at 1 or
 * more.
 */
#include "grid/ShapeCone.h"

#include "grid/ShapeDataCone.h"
#include "grid/ShapeMath.h"
#include "platform/render/Ray.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Cindral::Shapes {

ShapeCone::ShapeCone(const glm::vec3& offset, float range, float totalAngle, float rotationOffset)
{
    Begin(offset, range, true);
    SetTotalAngle(totalAngle);
    // From the angle as given: a cone of 360 keeps 360 segments though its angle reads 0.
    SetSmoothness(ShapeMath::TruncateToInt(totalAngle));
    // Written straight to the field, so the notification below covers it; a non-finite value
    // leaves the default 0.
    if (std::isfinite(rotationOffset)) this->rotationOffset = std::fmod(rotationOffset, 360.0f);
    NotifyShapeModification();
}

ShapeCone::ShapeCone(const IShapeCone& data)
    : ShapeCone(data.GetOffset(), data.GetRange(), data.GetAngle(), data.GetRotationOffset())
{
}

void ShapeCone::SetTotalAngle(float value)
{
    if (!std::isfinite(value) || value <= 0.0f) return;
    totalAngle = std::fmod(value, 360.0f);
    NotifyShapeModification();
}

void ShapeCone::SetRotationOffset(float value)
{
    if (!std::isfinite(value)) return;
    // The remainder takes the sign of the value: -450 is stored as -90.
    rotationOffset = std::fmod(value, 360.0f);
    NotifyShapeModification();
}

ShapeGeometry ShapeCone::GetGeometry()
{
    const int n = smoothness;
    // n segments need n + 1 columns of four vertices, and three quads of six indices each: n = 90
    // gives 364 vertices and 1620 indices.
    ShapeGeometry geometry(static_cast<std::size_t>(4 * (n + 1)), static_cast<std::size_t>(18 * n));
    const float step = totalAngle / static_cast<float>(n);
    // The border's share of the strip shrinks as the range grows. Range 10 gives about 0.131; with
    // a zero offset the strip runs from 1 to 10, so the rows lie at about 1, 2.18, 8.82 and 10.
    const float band = 0.512f / (range / 2.56f);
    static constexpr float kRowV[4] = {0.0f, 0.1f, 0.9f, 1.0f};
    float angle = rotationOffset - totalAngle * 0.5f;
    for (int j = 0; j <= n; ++j) {
        const float radians = angle * ShapeMath::kDegToRad;
        const glm::vec3 outer(offset.x + range * std::cos(radians), offset.y, offset.z + range * std::sin(radians));
        const float length = glm::length(outer);
        // The length test avoids a division by zero when the outer point falls on the origin.
        const glm::vec3 inner = length > 0.0f ? offset + outer / length : offset;
        const glm::vec3 d = (outer - inner) * band;
        const glm::vec3 row[4] = {inner, inner + d, outer - d, outer};
        // For n = 4 the columns get 0, 0.3, 0.5, 0.7 and 0.9.
        const float u = j == 0 ? 0.0f : j == n ? 0.9f : 0.1f + 0.8f * static_cast<float>(j) / static_cast<float>(n);
        for (int r = 0; r < 4; ++r) {
            geometry.vertices[4 * j + r] = row[r];
            geometry.colors[4 * j + r] = glm::vec4(1.0f);
            geometry.uvs[4 * j + r] = {u, kRowV[r]};
        }
        angle += step;
    }
    std::size_t at = 0;
    auto triangle = [&](int a, int b, int c) {
        geometry.triangles[at++] = a;
        geometry.triangles[at++] = b;
        geometry.triangles[at++] = c;
    };
    for (int l = 0; l < n; ++l) {
        const int c = 4 * l;
        triangle(c + 4, c + 1, c);
        triangle(c + 4, c + 5, c + 1);
        if (l + 1 < n) {
            triangle(c + 5, c + 2, c + 1);
            triangle(c + 5, c + 6, c + 2);
        } else {
            // The last segment splits its middle quad along the other diagonal, c + 1 to c + 6,
            // with the same winding and index count.
            triangle(c + 5, c + 6, c + 1);
            triangle(c + 1, c + 6, c + 2);
        }
        triangle(c + 6, c + 3, c + 2);
        triangle(c + 6, c + 7, c + 3);
    }
    return geometry;
}

std::vector<Brasswick::Engine::Ray> ShapeCone::GetRays(const Brasswick::Engine::Transform& transform) const
{
    // The last ray stops one step short of the far edge.
    const float step = totalAngle / static_cast<float>(smoothness);
    // An angle of 90 with 90 rays and no rotation offset gives directions from -45 to 44 degrees.
    return ShapeMath::FanRays(transform.Position() + offset, transform.Rotation(), rotationOffset - totalAngle * 0.5f, step,
                              smoothness);
}

std::shared_ptr<ShapeDataCone> ShapeCone::CreateData() const
{
    return std::make_shared<ShapeDataCone>(offset, range, totalAngle, rotationOffset);
}

} // namespace Cindral::Shapes
