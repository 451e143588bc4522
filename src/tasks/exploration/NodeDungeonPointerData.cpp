/*
 * Saves and loads a map marker's grid position, the only state its record has.
 */
#include "tasks/exploration/NodeDungeonPointerData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

void NodeDungeonPointerData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("position", position);
}

} // namespace Cindral::Dungeon::Exploration
