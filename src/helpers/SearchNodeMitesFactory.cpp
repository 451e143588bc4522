/*
 * Filters the registered swarms into a new list, using the checks shared with other destroyable
 * entities.
 */
#include "helpers/SearchNodeMitesFactory.h"

#include "entities/NodeMites.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeDestroyableConstraints.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::NodeMites*> SearchNodeMitesFactory::GetAllActiveAlive()
{
    std::vector<Dungeon::Entities::NodeMites*> found;
    for (Dungeon::Entities::NodeMites* swarm : Search::NodeMites.GetAll()) {
        // Both conditions must hold, and Active is asked only of swarms that passed NotDead.
        if (SearchINodeDestroyableConstraints::NotDead(swarm) && SearchINodeDestroyableConstraints::Active(swarm)) {
            found.push_back(swarm);
        }
    }
    return found;
}

} // namespace Cindral::Config
