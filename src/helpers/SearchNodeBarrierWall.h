/*
 * Offers the registered barrier walls to the query base, a separate registry from that of the
 * barriers, and accepts each one whatever its state.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over NodeBarrierWalls.
class SearchNodeBarrierWall : public Helpers::Search<Dungeon::Entities::NodeBarrierWall*> {
public:
    SearchView<Dungeon::Entities::NodeBarrierWall*> GetObjects() override { return Config::Search::NodeBarrierWalls.GetAll(); }
    bool Check(Dungeon::Entities::NodeBarrierWall*) override { return true; }
};

} // namespace Cindral::Config
