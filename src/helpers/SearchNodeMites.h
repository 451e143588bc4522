/*
 * Offers the registered swarms to the query base without filtering; dead or inactive ones are not
 * removed by this check.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over NodeMites.
class SearchNodeMites : public Helpers::Search<Dungeon::Entities::NodeMites*> {
public:
    SearchView<Dungeon::Entities::NodeMites*> GetObjects() override { return Config::Search::NodeMites.GetAll(); }
    bool Check(Dungeon::Entities::NodeMites*) override { return true; }
};

} // namespace Cindral::Config
