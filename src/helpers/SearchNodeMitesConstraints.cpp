/*
 * Tests the swarm's member count for equality with fullGroup, so 3 and 5 both fail.
 */
#include "helpers/SearchNodeMitesConstraints.h"

#include "entities/NodeMites.h"

namespace Cindral::Config {

bool SearchNodeMitesConstraints::IsFullGroup(Dungeon::Entities::NodeMites* swarm)
{
    return swarm && swarm->GetMitesCount() == fullGroup;
}

} // namespace Cindral::Config
