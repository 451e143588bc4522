#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/serialization/Serializable.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Entities {

// One route of a flying platform: the world points it flies through, in order, taken from its
// point markers when the room is set up.
class FlyingPlatformPath : public Brasswick::Engine::Serializable {
public:
    FlyingPlatformPath() = default;
    explicit FlyingPlatformPath(std::int32_t index) : index(index) {}

    // Its place among the route container's children.
    std::int32_t index = 0;
    // The point markers; not saved.
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform>> refPoints;
    std::vector<glm::vec3> points;

    // Keeps the markers and appends each one's world position to `points`, in order.
    void SetPoints(const std::vector<Brasswick::Engine::Transform*>& markers);
    const std::vector<glm::vec3>& GetPoints() const { return points; }
    // The first and last point; the origin for a route without points.
    glm::vec3 GetFirstPoint() const { return points.empty() ? glm::vec3(0.0f) : points.front(); }
    glm::vec3 GetLastPoint() const { return points.empty() ? glm::vec3(0.0f) : points.back(); }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
