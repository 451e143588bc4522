#include "entities/NodePlayerData.h"

#include "entities/Player.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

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

void NodePlayerData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeData::Serialize(archive);
    archive.Field("player", player);
    archive.Field("resourceData", resourceData);
    using Saves::SaveChecks;
    SaveChecks::Finite(archive, "visitedRooms", visitedRooms);
    SaveChecks::Finite(archive, "room", room);
    SaveChecks::Enum(archive, "dlcSchismarStartPosition", dlcSchismarStartPosition, &Interactive::AreaSpawnDataMb::IsValid);
}

} // namespace Cindral::Dungeon::Entities
