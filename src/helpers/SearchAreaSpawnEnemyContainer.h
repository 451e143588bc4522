#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class AreaSpawnEnemy;
}

namespace Cindral::Config {

// The enemy spawn zones.
class SearchAreaSpawnEnemyContainer : public SearchContainer<Dungeon::Entities::AreaSpawnEnemy*> {};

} // namespace Cindral::Config
