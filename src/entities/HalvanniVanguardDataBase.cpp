/*
 * Serializes the vanguard definition: inherited controllable fields first, then the deployment
 * cost that HalvanniVanguard reports from its copy.
 */
#include "entities/HalvanniVanguardDataBase.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void HalvanniVanguardDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityControllableDataBase::Serialize(archive);
    archive.Field("cognitionPointCostDeployment", cognitionPointCostDeployment);
}

} // namespace Cindral::Dungeon::Entities
