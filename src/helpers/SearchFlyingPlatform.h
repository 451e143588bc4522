/*
 * Offers every registered flying platform as a candidate and accepts whatever it is asked about,
 * null included, so this class narrows nothing.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over FlyingPlatforms.
class SearchFlyingPlatform : public Helpers::Search<Dungeon::Entities::FlyingPlatform*> {
public:
    SearchView<Dungeon::Entities::FlyingPlatform*> GetObjects() override { return Config::Search::FlyingPlatforms.GetAll(); }
    bool Check(Dungeon::Entities::FlyingPlatform*) override { return true; }
};

} // namespace Cindral::Config
