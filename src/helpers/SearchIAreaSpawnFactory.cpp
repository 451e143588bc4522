/*
 * Builds a fresh list on each call by walking the registry and keeping what IsForSpawn accepts,
 * which also drops null, so callers may dereference each zone.
 */
#include "helpers/SearchIAreaSpawnFactory.h"

#include "helpers/Search.h"
#include "helpers/SearchIAreaSpawnConstraints.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::IAreaSpawn*> SearchIAreaSpawnFactory::GetAll()
{
    std::vector<Dungeon::Entities::IAreaSpawn*> found;
    for (Dungeon::Entities::IAreaSpawn* zone : Search::IAreaSpawns.GetAll()) {
        if (SearchIAreaSpawnConstraints::IsForSpawn(zone)) found.push_back(zone);
    }
    return found;
}

} // namespace Cindral::Config
