/*
 * Offers the registered enemy spawn zones as the candidates of a query and accepts each one, so
 * this class itself filters nothing out.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over AreaSpawnEnemies.
class SearchAreaSpawnEnemy : public Helpers::Search<Dungeon::Entities::AreaSpawnEnemy*> {
public:
    SearchView<Dungeon::Entities::AreaSpawnEnemy*> GetObjects() override { return Config::Search::AreaSpawnEnemies.GetAll(); }
    bool Check(Dungeon::Entities::AreaSpawnEnemy*) override { return true; }
};

} // namespace Cindral::Config
