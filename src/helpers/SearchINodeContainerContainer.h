#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class INodeContainer;
}

namespace Cindral::Config {

// What carries other entities.
class SearchINodeContainerContainer : public SearchContainer<Dungeon::Entities::INodeContainer*> {};

} // namespace Cindral::Config
