#include "entities/AreaSpawnData.h"

#include <utility>

namespace Cindral::Dungeon::Entities {

void AreaSpawnData::Setup(bool forReinforcementValue, std::vector<glm::vec3> coordinates, const glm::vec3& base)
{
    forReinforcement = forReinforcementValue;
    gridNodeCoordinates = std::move(coordinates);
    gridNodes.clear();
    basePosition = base;
}

} // namespace Cindral::Dungeon::Entities
