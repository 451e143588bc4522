/*
 * Joins the registry of tactical point sources to the generic search: GetObjects supplies the
 * entries and Check passes each, leaving the filtering to added constraints.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over INodeTacticalPointCollectables.
class SearchINodeTacticalPointCollectable : public Helpers::Search<Dungeon::Entities::INodeTacticalPointCollectable*> {
public:
    SearchView<Dungeon::Entities::INodeTacticalPointCollectable*> GetObjects() override { return Config::Search::INodeTacticalPointCollectables.GetAll(); }
    bool Check(Dungeon::Entities::INodeTacticalPointCollectable*) override { return true; }
};

} // namespace Cindral::Config
