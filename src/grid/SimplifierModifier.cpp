/*
 * Drops path points that a straight line can skip, editing points and nodes in step so that an
 * index means the same cell in both. The lists are reversed for the work and turned back at the
 * end.
 */
#include "grid/SimplifierModifier.h"

#include "grid/PathFinding.h"
#include "platform/pathfinding/Path.h"

#include <algorithm>

namespace Cindral::Dungeon::Grids {

void SimplifierModifier::Apply(Brasswick::Engine::Path& path)
{
    auto& points = path.vectorPath;
    auto& nodes = path.nodes;
    // Graph node i stands for point i: only paths of cells qualify.
    if (points.size() < 3 || nodes.size() != points.size()) return;
    std::reverse(points.begin(), points.end());
    std::reverse(nodes.begin(), nodes.end());
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        std::size_t last = i;
        for (std::size_t j = i + 1; j + 1 < points.size(); ++j) {
            if (!PathFinding::RaycastLine({nodes[i], points[i]}, {nodes[j], points[j]})) break;
            last = j;
        }
        if (last > i + 1) {
            // If point 0 sees points 1 to 3 but not 4, points 1 and 2 go; the old point 3 becomes
            // point 1, where the next pass starts.
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i + 1), points.begin() + static_cast<std::ptrdiff_t>(last));
            nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(i + 1), nodes.begin() + static_cast<std::ptrdiff_t>(last));
        }
    }
    std::reverse(points.begin(), points.end());
    std::reverse(nodes.begin(), nodes.end());
}

} // namespace Cindral::Dungeon::Grids
