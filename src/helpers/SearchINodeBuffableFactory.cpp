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

} // namespace Cindral::Config
