/*
 * Adds the cognition points to a unit record, filling them at set-up and saving them after the
 * shared fields.
 */
#include "entities/NodeControllableCollectableData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeControllableCollectableData::SetupKind(const EntityControllableDataBase* /*definition*/)
{
    // The definition is not read, so a null one gives the same single point.
    tacticalPointMax = 1;
    tacticalPoint = 1;
}

void NodeControllableCollectableData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableData::Serialize(archive);
    archive.Field("tacticalPointMax", tacticalPointMax);
    archive.Field("tacticalPoint", tacticalPoint);
}

} // namespace Cindral::Dungeon::Entities
