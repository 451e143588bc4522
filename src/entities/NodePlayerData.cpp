#include "entities/NodePlayerData.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

bool NodePlayerData::HasVisited(glm::vec2 position) const
{
    return std::find(visitedRooms.begin(), visitedRooms.end(), position) != visitedRooms.end();
}

void NodePlayerData::Visit(glm::vec2 position)
{
    if (!HasVisited(position)) {
        visitedRooms.push_back(position);
    }
}

} // namespace Cindral::Dungeon::Entities
