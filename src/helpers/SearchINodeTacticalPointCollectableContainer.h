#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Config {

// What yields tactical points when killed.
class SearchINodeTacticalPointCollectableContainer : public SearchContainer<Dungeon::Entities::INodeTacticalPointCollectable*> {};

} // namespace Cindral::Config
