/*
 * Offers every registered area trigger and accepts each one asked about; whether a trigger may
 * fire now is decided in SearchIAreaTriggerConstraints.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over IAreaTriggers.
class SearchIAreaTrigger : public Helpers::Search<Dungeon::Entities::IAreaTrigger*> {
public:
    SearchView<Dungeon::Entities::IAreaTrigger*> GetObjects() override { return Config::Search::IAreaTriggers.GetAll(); }
    bool Check(Dungeon::Entities::IAreaTrigger*) override { return true; }
};

} // namespace Cindral::Config
