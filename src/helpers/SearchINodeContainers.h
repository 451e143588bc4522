/*
 * Plugs the INodeContainers registry into the generic search: GetObjects supplies the candidates
 * and Check turns none of them away, null entries included.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over INodeContainers.
class SearchINodeContainers : public Helpers::Search<Dungeon::Entities::INodeContainer*> {
public:
    SearchView<Dungeon::Entities::INodeContainer*> GetObjects() override { return Config::Search::INodeContainers.GetAll(); }
    bool Check(Dungeon::Entities::INodeContainer*) override { return true; }
};

} // namespace Cindral::Config
