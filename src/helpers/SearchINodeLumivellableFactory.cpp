/*
 * Runs a side query for one player's entries and keeps the active ones.
 */
#include "helpers/SearchINodeLumivellableFactory.h"

#include "entities/INodeLumivellable.h"
#include "helpers/SearchINodeLumivellable.h"
#include "helpers/SearchSideQuery.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::INodeLumivellable*> SearchINodeLumivellableFactory::GetAllActive(
    const std::shared_ptr<Dungeon::Entities::Player>& side)
{
    // The query type accepts a null player, so a missing side is turned away here to give an empty
    // list.
    if (!side) return {};
    return RunSideQuery<SearchINodeLumivellable>(side, Dungeon::Entities::Faction::RELATION_TYPE::SAME,
                                                 [](Dungeon::Entities::INodeLumivellable* entry) { return entry->IsActive(); });
}

} // namespace Cindral::Config
