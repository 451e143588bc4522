/*
 * Reads and writes a column model asset, and on reading passes its prefab path to the model check
 * in RoomShape.
 */
#include "tasks/exploration/ColumnShape.h"

#include "platform/serialization/Archive.h"
#include "tasks/exploration/RoomShape.h"

namespace Cindral::Dungeon::Exploration {

void ColumnShape::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("prefabShape", prefabShape);
    if (archive.IsReading()) RoomShape::CheckModel(archive, name, prefabShape);
}

} // namespace Cindral::Dungeon::Exploration
