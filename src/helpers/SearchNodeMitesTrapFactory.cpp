/*
 * Lists the swarm traps, and finds the free ones by collecting the cells of live, active swarms
 * first and then dropping the traps on those cells.
 */
#include "helpers/SearchNodeMitesTrapFactory.h"

#include "entities/NodeMites.h"
#include "entities/NodeMitesTrap.h"
#include "helpers/Search.h"
#include "helpers/SearchNodeMitesFactory.h"

#include <algorithm>

namespace Cindral::Config {

SearchNodeMitesTrapFactory::Traps SearchNodeMitesTrapFactory::GetAll()
{
    return Search::NodeMitesTrap.GetAll().ToList();
}

SearchNodeMitesTrapFactory::Traps SearchNodeMitesTrapFactory::GetAllAvailable()
{
    std::vector<const Dungeon::Grids::GridNode*> held;
    for (Dungeon::Entities::NodeMites* swarm : SearchNodeMitesFactory::GetAllActiveAlive()) {
        // Swarms without a cell are skipped: a null in this list would match, and so drop, any
        // trap without a cell.
        if (swarm->GetGridNode()) held.push_back(swarm->GetGridNode());
    }
    // GetAll returns a copy, so erasing from it leaves the registry untouched.
    Traps free = GetAll();
    std::erase_if(free, [&held](Dungeon::Entities::NodeMitesTrap* trap) {
        return std::find(held.begin(), held.end(), trap->GetGridNode()) != held.end();
    });
    return free;
}

} // namespace Cindral::Config
