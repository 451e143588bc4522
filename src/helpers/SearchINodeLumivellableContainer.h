#pragma once

#include "helpers/SearchContainerBySide.h"

namespace Cindral::Dungeon::Entities {
class INodeLumivellable;
}

namespace Cindral::Config {

// What the data-net sees, also by side.
class SearchINodeLumivellableContainer : public SearchContainerBySide<Dungeon::Entities::INodeLumivellable*> {};

} // namespace Cindral::Config
