/*
 * Shortens a path in one forward sweep, erasing from points and nodes together so that an index
 * keeps its meaning in both.
 */
#include "grid/FastDestinationModifier.h"

#include "grid/PathFinding.h"
#include "platform/pathfinding/Path.h"

namespace Cindral::Dungeon::Grids {

void FastDestinationModifier::Apply(Brasswick::Engine::Path& path)
{
    auto& points = path.vectorPath;
    auto& nodes = path.nodes;
    if (points.size() < 3 || nodes.size() != points.size()) return;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Searching from the far end makes the first clear line the longest skip: i = 0 and j = 4
        // removes points 1 to 3.
        for (std::size_t j = points.size() - 1; j >= i + 2; --j) {
            if (PathFinding::RaycastLine({nodes[i], points[i]}, {nodes[j], points[j]})) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i + 1), points.begin() + static_cast<std::ptrdiff_t>(j));
                nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(i + 1), nodes.begin() + static_cast<std::ptrdiff_t>(j));
                break;
            }
        }
    }
}

} // namespace Cindral::Dungeon::Grids
