/*
 * Copies the registry's view of saveable entities into a list, with no filtering.
 */
#include "helpers/SearchINodeSaveableFactory.h"

#include "helpers/Search.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::INodeSaveable*> SearchINodeSaveableFactory::GetAll()
{
    return Search::INodeSaveables.GetAll().ToList();
}

} // namespace Cindral::Config
