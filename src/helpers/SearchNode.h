/*
 * Offers the registered nodes to the query base as they stand, active or not, since its check
 * turns none away.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over Nodes.
class SearchNode : public Helpers::Search<Dungeon::Entities::Node*> {
public:
    SearchView<Dungeon::Entities::Node*> GetObjects() override { return Config::Search::Nodes.GetAll(); }
    bool Check(Dungeon::Entities::Node*) override { return true; }
};

} // namespace Cindral::Config
