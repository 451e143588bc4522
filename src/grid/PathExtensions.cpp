/*
 * Measures and shortens a path as a chain of straight segments; the overloads taking a path accept
 * null and hand its points to the vector overloads.
 */
#include "grid/PathExtensions.h"

#include "platform/pathfinding/Path.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Grids {

float PathExtensions::GetDistance(const Brasswick::Engine::Path* path)
{
    return path ? GetDistance(path->vectorPath) : 0.0f;
}

float PathExtensions::GetDistance(const std::vector<glm::vec3>& points)
{
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    return total;
}

void PathExtensions::Cut(Brasswick::Engine::Path* path, float endDistance)
{
    if (path) Cut(path->vectorPath, endDistance);
}

void PathExtensions::Cut(std::vector<glm::vec3>& points, float endDistance)
{
    if (endDistance >= GetDistance(points)) return;
    float walked = 0.0f;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const float length = glm::distance(points[k], points[k + 1]);
        if (walked + length >= endDistance) {
            // With points at x = 0, 4 and 10 and an end distance of 6, the second segment starts
            // at 4 walked, so t = 2 / 6 and the path ends at x = 6. The length test avoids
            // dividing by zero on coincident points.
            const float t = length > 0.0f ? (endDistance - walked) / length : 0.0f;
            points[k + 1] = points[k] + (points[k + 1] - points[k]) * t;
            points.resize(k + 2);
            return;
        }
        walked += length;
    }
}

} // namespace Cindral::Dungeon::Grids
