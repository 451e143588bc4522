#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class INodeAwakable;
}

namespace Cindral::Config {

// What can be woken.
class SearchINodeAwakableContainer : public SearchContainer<Dungeon::Entities::INodeAwakable*> {};

} // namespace Cindral::Config
