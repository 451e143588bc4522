/*
 * Passes the shared unit definition's fields to the archive first, then the cognition point cost
 * under its own key.
 */
#include "entities/MorvaneInfiltratorDataBase.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void MorvaneInfiltratorDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityControllableDataBase::Serialize(archive);
    archive.Field("cognitionPointCostDeployment", cognitionPointCostDeployment);
}

} // namespace Cindral::Dungeon::Entities
