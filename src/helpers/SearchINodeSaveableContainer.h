#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class INodeSaveable;
}

namespace Cindral::Config {

// What is saved with the mission.
class SearchINodeSaveableContainer : public SearchContainer<Dungeon::Entities::INodeSaveable*> {};

} // namespace Cindral::Config
