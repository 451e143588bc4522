#pragma once

#include "helpers/SearchContainerBySide.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Config {

// What can be destroyed, also by side.
class SearchINodeDestroyableContainer : public SearchContainerBySide<Dungeon::Entities::INodeDestroyable*> {};

} // namespace Cindral::Config
