#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

namespace Brasswick::Engine {

// What a grid graph scan asks the world about one cell. The physics layer answers it from
// colliders; tests answer it from a height map (HeightMapScanSource).
class IGraphScanSource {
public:
    struct GroundHit {
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
    };

    enum class Shape { Ray, Sphere, Capsule, Box };

    // An upright probe standing on the ground point of a cell.
    struct ObstacleProbe {
        Shape shape = Shape::Capsule;
        glm::vec3 base{0.0f};  // ground point plus the collision offset
        float diameter = 1.0f;
        float height = 2.0f;
        std::uint32_t mask = 0;
    };

    virtual ~IGraphScanSource() = default;

    // A ray from `origin` straight down, at most `maxDistance` long, against the layers of
    // `layerMask`; nothing when it hits no ground.
    virtual std::optional<GroundHit> CastGround(const glm::vec3& origin, float maxDistance,
                                                std::uint32_t layerMask) const = 0;
    // Whether the probe overlaps a collider on a layer of its mask.
    virtual bool CheckObstacle(const ObstacleProbe& probe) const = 0;
};

} // namespace Brasswick::Engine
