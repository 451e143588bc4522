/*
 * Builds a flat rectangle mesh and a row of parallel rays from the same offset, width and
 * rotation. Both take an axis along the width and a side direction at right angles to it on the
 * ground. GetGeometry works in the shape's own space, while GetRays also applies a transform.
 */
#include "grid/ShapeRectangle.h"

#include "grid/ShapeDataRectangle.h"
#include "grid/ShapeMath.h"
#include "platform/core/Log.h"
#include "platform/render/Ray.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Cindral::Shapes {

ShapeRectangle::ShapeRectangle(const glm::vec3& offset, float width, float range, float rotationOffset)
{
    Begin(offset, range, true);
    SetWidth(width);
    // A width of 3.5 asks for a smoothness of 4, which GetRays turns into 5 rays.
    SetSmoothness(ShapeMath::TruncateToInt(width) + 1);
    // A rotation that is not finite leaves the default of 0.
    if (std::isfinite(rotationOffset)) this->rotationOffset = std::fmod(rotationOffset, 360.0f);
    NotifyShapeModification();
}

ShapeRectangle::ShapeRectangle(const IShapeRectangle& data)
    : ShapeRectangle(data.GetOffset(), data.GetWidth(), data.GetRange(), data.GetRotationOffset())
{
}

void ShapeRectangle::SetWidth(float value)
{
    if (!std::isfinite(value) || value <= 0.0f) return;
    width = value;
    NotifyShapeModification();
}

void ShapeRectangle::SetRotationOffset(float value)
{
    if (!std::isfinite(value)) return;
    rotationOffset = std::fmod(value, 360.0f);
    NotifyShapeModification();
}

ShapeGeometry ShapeRectangle::GetGeometry()
{
    Brasswick::Engine::Log::Info("Rectangle GetGeometry");
    const glm::vec3 axis = ShapeMath::Direction(rotationOffset);
    const glm::vec3 side(-axis.z, 0.0f, axis.x);
    const float half = width * 0.5f;
    ShapeGeometry geometry(4, 6);
    // With no offset or rotation, width 2 and range 5 give x from -1 to 1 and z from 1 to 5.
    geometry.vertices = {offset - axis * half + side, offset - axis * half + side * range,
                         offset + axis * half + side * range, offset + axis * half + side};
    geometry.colors.assign(4, glm::vec4(1.0f));
    geometry.uvs = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    // Both triangles share the diagonal 0-2 and wind the same way, so they face the same side.
    geometry.triangles = {2, 0, 1, 3, 0, 2};
    return geometry;
}

std::vector<Brasswick::Engine::Ray> ShapeRectangle::GetRays(const Brasswick::Engine::Transform& transform) const
{
    const glm::vec3 origin = transform.Position() + offset;
    const glm::vec3 axis = transform.Rotation() * ShapeMath::Direction(rotationOffset);
    // A tilted transform gives the axis a y part; dropping it shortens the vector, hence the
    // normalize.
    const glm::vec3 side = glm::normalize(glm::vec3(-axis.z, 0.0f, axis.x));
    const int n = smoothness;
    std::vector<Brasswick::Engine::Ray> rays(static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i) {
        // Width 4 with n = 4 puts the rays at -2, -1, 0, 1 and 2 along the axis.
        rays[i].origin = origin + axis * (-width * 0.5f + static_cast<float>(i) * width / static_cast<float>(n));
        rays[i].direction = side;
    }
    return rays;
}

std::shared_ptr<ShapeDataRectangle> ShapeRectangle::CreateData() const
{
    return std::make_shared<ShapeDataRectangle>(offset, width, range, rotationOffset);
}

} // namespace Cindral::Shapes
