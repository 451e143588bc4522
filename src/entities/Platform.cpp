#include "entities/Platform.h"

#include "entities/PlatformData.h"

namespace Cindral::Dungeon::Entities {

std::vector<Grids::GridNode*>& Platform::GetGridNodes()
{
    return GetPlatformData().gridNodes;
}

glm::vec3 Platform::GetPosition() const
{
    return GetPlatformData().Position;
}

} // namespace Cindral::Dungeon::Entities
