/*
 * Feeds the whole quick-metal registry to the base query and turns nothing away itself.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over QuickMetals.
class SearchQuickMetal : public Helpers::Search<Dungeon::Entities::QuickMetal*> {
public:
    // The Config qualifier is needed: plain Search here names the base class.
    SearchView<Dungeon::Entities::QuickMetal*> GetObjects() override { return Config::Search::QuickMetals.GetAll(); }
    bool Check(Dungeon::Entities::QuickMetal*) override { return true; }
};

} // namespace Cindral::Config
