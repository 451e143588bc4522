/*
 * Plugs the INodeBuffables registry into the generic search: GetObjects supplies the candidates
 * and Check turns none of them away, null entries included.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over INodeBuffables.
class SearchINodeBuffable : public Helpers::Search<Dungeon::Entities::INodeBuffable*> {
public:
    SearchView<Dungeon::Entities::INodeBuffable*> GetObjects() override { return Config::Search::INodeBuffables.GetAll(); }
    bool Check(Dungeon::Entities::INodeBuffable*) override { return true; }
};

} // namespace Cindral::Config
