/*
 * Offers the registered barriers to the query base, switched on or off alike, since its check does
 * not look at their records.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over NodeBarriers.
class SearchNodeBarrier : public Helpers::Search<Dungeon::Entities::NodeBarrier*> {
public:
    SearchView<Dungeon::Entities::NodeBarrier*> GetObjects() override { return Config::Search::NodeBarriers.GetAll(); }
    bool Check(Dungeon::Entities::NodeBarrier*) override { return true; }
};

} // namespace Cindral::Config
