/*
 * Hands the inherited troop fields to the archive first, then adds the deployment cost in
 * cognition points.
 */
#include "entities/BrulgothDataBase.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void BrulgothDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityControllableDataBase::Serialize(archive);
    archive.Field("cognitionPointCostDeployment", cognitionPointCostDeployment);
}

} // namespace Cindral::Dungeon::Entities
