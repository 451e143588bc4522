#include "helpers/SearchINodeTacticalPointCollectableFactory.h"

#include "entities/INodeTacticalPointCollectable.h"
#include "helpers/Search.h"

namespace Cindral::Config {

SearchINodeTacticalPointCollectableFactory::Collectables SearchINodeTacticalPointCollectableFactory::GetAll()
{
    return Search::INodeTacticalPointCollectables.GetAll().ToList();
}

SearchINodeTacticalPointCollectableFactory::Collectables SearchINodeTacticalPointCollectableFactory::GetAllCollectable()
{
    Collectables found = GetAll();
    std::erase_if(found, [](Dungeon::Entities::INodeTacticalPointCollectable* entry) {
        return !entry || !entry->CanBeCollected();
    });
    return found;
}

} // namespace Cindral::Config
