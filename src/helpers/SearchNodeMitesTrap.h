/*
 * Offers the registered swarm traps to the query base, including those a swarm already holds,
 * since its check does not look at occupancy.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over NodeMitesTrap.
class SearchNodeMitesTrap : public Helpers::Search<Dungeon::Entities::NodeMitesTrap*> {
public:
    SearchView<Dungeon::Entities::NodeMitesTrap*> GetObjects() override { return Config::Search::NodeMitesTrap.GetAll(); }
    bool Check(Dungeon::Entities::NodeMitesTrap*) override { return true; }
};

} // namespace Cindral::Config
