#include "helpers/SearchINodeSaveableFactory.h"

#include "entities/INodeSaveable.h"
#include "helpers/SearchNodeComponents.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::INodeSaveable*> SearchINodeSaveableFactory::GetAll()
{
    return SearchNodeComponents::GetAll<Dungeon::Entities::INodeSaveable>();
}

} // namespace Cindral::Config
