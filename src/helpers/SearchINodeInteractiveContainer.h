/*
 * Gives the registry of interactive objects a class of its own, adding nothing to SearchContainer.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Config {

// The interactive objects.
class SearchINodeInteractiveContainer : public SearchContainer<Dungeon::Entities::INodeInteractive*> {};

} // namespace Cindral::Config
