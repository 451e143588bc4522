/*
 * Feeds the registered interactive objects to the generic search, with a Check that turns none
 * away.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over INodeInteractives.
class SearchINodeInteractive : public Helpers::Search<Dungeon::Entities::INodeInteractive*> {
public:
    // Config:: is needed because a bare Search names the base class inside this one.
    SearchView<Dungeon::Entities::INodeInteractive*> GetObjects() override { return Config::Search::INodeInteractives.GetAll(); }
    bool Check(Dungeon::Entities::INodeInteractive*) override { return true; }
};

} // namespace Cindral::Config
