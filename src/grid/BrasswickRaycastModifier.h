#pragma once

#include "platform/pathfinding/NearestNodeConstraint.h"
#include "platform/pathfinding/PathModifier.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Brasswick::Engine {
class GridGraphNode;
}

namespace Cindral::Dungeon::Grids {

// Straightens a path's world points: a point goes when the line from the one before it to the
// one after it is clear, against the physics scene and/or the path graph. Settings come from
// content.
class BrasswickRaycastModifier : public Brasswick::Engine::PathModifier {
public:
    static constexpr const char* kNoRaycastWarning =
        "RaycastModifier is configured to not use either raycasting or graph raycasting. This would simplify the "
        "path to a straight line. The modifier will not be applied.";

    bool useRaycasting = true;
    std::int32_t mask = -1;
    bool thickRaycast = false;
    float thickRaycastRadius = 0.0f;
    glm::vec3 raycastOffset{0.0f};
    bool subdivideEveryIter = false;
    std::int32_t iterations = 2;
    bool useGraphRaycasting = false;
    Brasswick::Engine::NearestNodeConstraint constraint;

    int Order() const override { return 40; }
    void Apply(Brasswick::Engine::Path& path) override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // True when the line is clear.
    bool ValidateLine(const Brasswick::Engine::GridGraphNode* firstNode, const Brasswick::Engine::GridGraphNode* secondNode,
                      const glm::vec3& firstPoint, const glm::vec3& secondPoint) const;
    // Two points at 0.33 and 0.66 of every segment: 3n - 2 points.
    static void Subdivide(std::vector<glm::vec3>& points);
};

} // namespace Cindral::Dungeon::Grids
