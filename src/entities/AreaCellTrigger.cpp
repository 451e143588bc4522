#include "entities/AreaCellTrigger.h"

#include "grid/GridNode.h"

namespace Cindral::Dungeon::Entities {

std::vector<glm::vec3> AreaCellTrigger::GetCoordinates() const
{
    std::vector<glm::vec3> coordinates;
    for (Grids::GridNode* cell : cells) {
        if (cell) coordinates.push_back(cell->Position());
    }
    return coordinates;
}

glm::vec3 AreaCellTrigger::GetPosition() const
{
    return !cells.empty() && cells.front() ? cells.front()->Position() : glm::vec3(0.0f);
}

} // namespace Cindral::Dungeon::Entities
