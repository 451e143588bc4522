/*
 * Adds nothing to SearchContainer; the registry holds reinforcement zones too, until a query
 * filters them.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class IAreaSpawn;
}

namespace Cindral::Config {

// The spawn zones.
class SearchIAreaSpawnContainer : public SearchContainer<Dungeon::Entities::IAreaSpawn*> {};

} // namespace Cindral::Config
