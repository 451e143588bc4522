#include "entities/AreaTriggerData.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

void AreaTriggerData::Setup(std::vector<glm::vec3> coordinates, const glm::vec3& base)
{
    gridNodeCoordinates = std::move(coordinates);
    gridNodes.clear();
    basePosition = base;
}

} // namespace Cindral::Dungeon::Entities
