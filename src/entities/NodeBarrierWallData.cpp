#include "entities/NodeBarrierWallData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeBarrierWallData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isEnable", isEnable);
    archive.Field("autoExecute", autoExecute);
    archive.Field("nbTurnWhenLastEnable", nbTurnWhenLastEnable);
}

} // namespace Cindral::Dungeon::Entities
