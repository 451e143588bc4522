/*
 * Builds its lists in stages, each narrowing the copy returned by the one before: the reversed
 * registry, then the active entries, then those of one side node.
 */
#include "helpers/SearchINodeBuffableFactory.h"

#include "entities/INodeBuffable.h"
#include "helpers/Search.h"
#include "helpers/SearchAllConstraints.h"

#include <algorithm>

namespace Cindral::Config {

SearchINodeBuffableFactory::Buffables SearchINodeBuffableFactory::GetAll()
{
    Buffables all = Search::INodeBuffables.GetAll().ToList();
    std::reverse(all.begin(), all.end());
    return all;
}

SearchINodeBuffableFactory::Buffables SearchINodeBuffableFactory::GetAllActive()
{
    Buffables active = GetAll();
    std::erase_if(active, [](Dungeon::Entities::INodeBuffable* entry) { return !SearchAllConstraints::Active(entry); });
    return active;
}

SearchINodeBuffableFactory::Buffables SearchINodeBuffableFactory::GetAllActive(const Dungeon::Entities::NodePlayer* side)
{
    Buffables active = GetAllActive();
    // Compares the side node by identity, so a null side keeps the active entries whose
    // GetNodePlayer is null.
    std::erase_if(active, [side](Dungeon::Entities::INodeBuffable* entry) { return entry->GetNodePlayer() != side; });
    return active;
}

} // namespace Cindral::Config
