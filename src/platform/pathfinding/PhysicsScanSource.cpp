#include "platform/pathfinding/PhysicsScanSource.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Ray.h"

#include <algorithm>

namespace Brasswick::Engine {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

int MaskOf(std::uint32_t layers)
{
    return static_cast<int>(layers);
}

} // namespace

std::optional<IGraphScanSource::GroundHit> PhysicsScanSource::CastGround(const glm::vec3& origin, float maxDistance,
                                                                         std::uint32_t layerMask) const
{
    RaycastHit hit;
    if (!world->Raycast(Ray{origin, -kUp}, hit, maxDistance, MaskOf(layerMask))) {
        return std::nullopt;
    }
    return GroundHit{hit.point, hit.normal};
}

bool PhysicsScanSource::CheckObstacle(const ObstacleProbe& probe) const
{
    if (probe.mask == 0) {
        return false;
    }
    const int mask = MaskOf(probe.mask);
    const float radius = std::max(probe.diameter, 0.0f) * 0.5f;
    const float height = std::max(probe.height, 0.0f);
    switch (probe.shape) {
    case Shape::Ray:
        // Down through the probe's height onto its base.
        return world->Linecast(probe.base + kUp * height, probe.base, mask);
    case Shape::Sphere:
        return !world->OverlapSphere(probe.base + kUp * radius, radius, mask).empty();
    case Shape::Capsule: {
        // The capsule is the sphere swept from its bottom cap to its top cap; a sweep that
        // starts overlapping reports a hit at distance 0.
        const float span = std::max(height - 2.0f * radius, 0.0f);
        return !world->SphereCastAll(Ray{probe.base + kUp * radius, kUp}, radius, span, mask).empty();
    }
    case Shape::Box:
        return world->CheckBox(probe.base + kUp * (height * 0.5f), {radius, height * 0.5f, radius},
                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f), mask);
    }
    return false;
}

} // namespace Brasswick::Engine
