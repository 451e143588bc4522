/*
 * Feeds the whole throne registry to the base query and turns nothing away itself.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over NodeThrones.
class SearchNodeThrone : public Helpers::Search<Dungeon::Entities::NodeThrone*> {
public:
    // The Config qualifier is needed: plain Search here names the base class.
    SearchView<Dungeon::Entities::NodeThrone*> GetObjects() override { return Config::Search::NodeThrones.GetAll(); }
    bool Check(Dungeon::Entities::NodeThrone*) override { return true; }
};

} // namespace Cindral::Config
