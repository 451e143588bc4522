#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Path;
}

namespace Cindral::Dungeon::Grids {

// Operations on a library path's world points.
class PathExtensions {
public:
    // The summed length of the segments (3D); 0 for no path.
    static float GetDistance(const Brasswick::Engine::Path* path);
    static float GetDistance(const std::vector<glm::vec3>& points);
    // Shortens the points to `endDistance`: the segment where the length is reached ends at the
    // point that far along, and the points after it go. Nothing for no path or a shorter one.
    static void Cut(Brasswick::Engine::Path* path, float endDistance);
    static void Cut(std::vector<glm::vec3>& points, float endDistance);
};

} // namespace Cindral::Dungeon::Grids
