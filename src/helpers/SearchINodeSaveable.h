/*
 * Serves the registered saveable entities to the generic search; Check turns none away, so
 * narrowing is left to the constraints a caller adds.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over INodeSaveables.
class SearchINodeSaveable : public Helpers::Search<Dungeon::Entities::INodeSaveable*> {
public:
    SearchView<Dungeon::Entities::INodeSaveable*> GetObjects() override { return Config::Search::INodeSaveables.GetAll(); }
    bool Check(Dungeon::Entities::INodeSaveable*) override { return true; }
};

} // namespace Cindral::Config
