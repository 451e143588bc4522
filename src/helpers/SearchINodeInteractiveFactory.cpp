#include "helpers/SearchINodeInteractiveFactory.h"

#include "helpers/Search.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::INodeInteractive*> SearchINodeInteractiveFactory::GetAll()
{
    return Search::INodeInteractives.GetAll().ToList();
}

} // namespace Cindral::Config
