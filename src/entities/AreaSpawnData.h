#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

// A spawn zone's state: the world cell positions it covered when it was set up, the cells it
// covers now (rebuilt whenever the zone moves), and where it stood when it was set up.
class AreaSpawnData {
public:
    bool forReinforcement = false;
    std::vector<glm::vec3> gridNodeCoordinates;
    std::vector<Grids::GridNode*> gridNodes;
    glm::vec3 basePosition{0.0f};

    // Takes the placement's settings and its world position as the base position; the cell
    // list starts empty.
    void Setup(bool forReinforcement, std::vector<glm::vec3> gridNodeCoordinates, const glm::vec3& basePosition);
};

} // namespace Cindral::Dungeon::Entities
