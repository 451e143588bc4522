#include "tasks/exploration/RoomConnection.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void RoomConnection::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("baseStart", baseStart);
    archive.Field("room1Direction", room1Direction);
    archive.Field("baseEnd", baseEnd);
    archive.Field("room2Direction", room2Direction);
}

} // namespace Cindral::Dungeon::Exploration
