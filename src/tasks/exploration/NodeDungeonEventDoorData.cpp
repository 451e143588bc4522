/*
 * Extends the common record's saved fields with both door rooms; the base call keeps the event
 * state in the save.
 */
#include "tasks/exploration/NodeDungeonEventDoorData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void NodeDungeonEventDoorData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeDungeonEventData::Serialize(archive);
    archive.Field("room1", room1);
    archive.Field("room2", room2);
}

} // namespace Cindral::Dungeon::Exploration
