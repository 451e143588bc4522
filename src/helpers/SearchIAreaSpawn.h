/*
 * Offers every registered area spawn, reinforcement zones included, and accepts each one asked
 * about; leaving reinforcements out is done in SearchIAreaSpawnFactory.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over IAreaSpawns.
class SearchIAreaSpawn : public Helpers::Search<Dungeon::Entities::IAreaSpawn*> {
public:
    SearchView<Dungeon::Entities::IAreaSpawn*> GetObjects() override { return Config::Search::IAreaSpawns.GetAll(); }
    bool Check(Dungeon::Entities::IAreaSpawn*) override { return true; }
};

} // namespace Cindral::Config
