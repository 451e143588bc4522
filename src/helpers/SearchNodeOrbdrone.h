/*
 * Offers the registered drones to the query base, whomever they follow, since its check does not
 * look at their records.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over NodeOrbdrone.
class SearchNodeOrbdrone : public Helpers::Search<Dungeon::Entities::NodeOrbdrone*> {
public:
    SearchView<Dungeon::Entities::NodeOrbdrone*> GetObjects() override { return Config::Search::NodeOrbdrone.GetAll(); }
    bool Check(Dungeon::Entities::NodeOrbdrone*) override { return true; }
};

} // namespace Cindral::Config
