/*
 * Plugs the INodeAwakables registry into the generic search: GetObjects supplies the candidates
 * and Check turns none of them away, null entries included.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over INodeAwakables.
class SearchINodeAwakable : public Helpers::Search<Dungeon::Entities::INodeAwakable*> {
public:
    SearchView<Dungeon::Entities::INodeAwakable*> GetObjects() override { return Config::Search::INodeAwakables.GetAll(); }
    bool Check(Dungeon::Entities::INodeAwakable*) override { return true; }
};

} // namespace Cindral::Config
