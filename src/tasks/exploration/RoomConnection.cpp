#include "tasks/exploration/RoomConnection.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

void RoomConnection::Serialize(Brasswick::Engine::Archive& archive)
{
    using Saves::SaveChecks;
    SaveChecks::Finite(archive, "baseStart", baseStart);
    SaveChecks::Enum(archive, "room1Direction", room1Direction, &RoomAroundTile::IsValid);
    SaveChecks::Finite(archive, "baseEnd", baseEnd);
    SaveChecks::Enum(archive, "room2Direction", room2Direction, &RoomAroundTile::IsValid);
}

} // namespace Cindral::Dungeon::Exploration
