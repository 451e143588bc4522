#pragma once

#include "helpers/SearchContainerBySide.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Config {

// The units, also by side.
class SearchINodeControllableContainer : public SearchContainerBySide<Dungeon::Entities::INodeControllable*> {};

} // namespace Cindral::Config
