/*
 * Feeds the whole registry of props to the base query and turns nothing away itself.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over NodeVexilProps.
class SearchNodeVexilProps : public Helpers::Search<Dungeon::Entities::NodeVexilProps*> {
public:
    // The Config qualifier is needed: plain Search here names the base class.
    SearchView<Dungeon::Entities::NodeVexilProps*> GetObjects() override { return Config::Search::NodeVexilProps.GetAll(); }
    bool Check(Dungeon::Entities::NodeVexilProps*) override { return true; }
};

} // namespace Cindral::Config
