#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Config {

// What holds buffs: units and sides.
class SearchINodeBuffableContainer : public SearchContainer<Dungeon::Entities::INodeBuffable*> {};

} // namespace Cindral::Config
