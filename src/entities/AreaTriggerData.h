#pragma once

#include "tasks/exploration/AWAKE_LEVEL.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

class Player;

// An area trigger's state: the world cell positions it covered when it was set up, the cells it
// covers now (rebuilt whenever it moves), where it stood when it was set up, the sides whose
// units trigger it, and whether it is active and has fired.
class AreaTriggerData {
public:
    std::vector<glm::vec3> gridNodeCoordinates;
    std::vector<Grids::GridNode*> gridNodes;
    glm::vec3 basePosition{0.0f};
    std::vector<std::shared_ptr<Player>> playerTriggerables;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
    bool isShown = false;
    bool doNotStopMove = false;
    bool isActive = false;
    bool isTriggered = false;

    // Takes the placement's cell positions and its world position as the base position; the
    // cell list starts empty.
    void Setup(std::vector<glm::vec3> gridNodeCoordinates, const glm::vec3& basePosition);
};

} // namespace Cindral::Dungeon::Entities
