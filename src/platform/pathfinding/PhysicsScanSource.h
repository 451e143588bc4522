#pragma once

#include "platform/pathfinding/IGraphScanSource.h"

namespace Brasswick::Engine {

class PhysicsWorld;

// Answers a graph scan from the colliders of a physics world: the ground by a ray cast
// straight down, obstacles by an overlap of the probe's shape on the probe's mask.
class PhysicsScanSource final : public IGraphScanSource {
public:
    explicit PhysicsScanSource(PhysicsWorld& world) : world(&world) {}

    std::optional<GroundHit> CastGround(const glm::vec3& origin, float maxDistance,
                                        std::uint32_t layerMask) const override;
    bool CheckObstacle(const ObstacleProbe& probe) const override;

private:
    PhysicsWorld* world;
};

} // namespace Brasswick::Engine
