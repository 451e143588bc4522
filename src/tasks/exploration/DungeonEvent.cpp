#include "tasks/exploration/DungeonEvent.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEvent::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("node", node);
    archive.Field("infoboxName", infoboxName);
    // The file's "type" names the asset's class, so the event's kind is written as "eventType".
    archive.Field("eventType", type);
    archive.Field("autoExecute", autoExecute);
    if (archive.IsReading() && !IsValid(type)) {
        archive.Fail("event '" + name + "': unknown type " + std::to_string(static_cast<int>(type)));
    }
}

} // namespace Cindral::Dungeon::Exploration
