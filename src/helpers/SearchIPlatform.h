/*
 * Plugs the platform registry into the query base: it hands over the live view and accepts every
 * element, null included.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over IPlatforms.
class SearchIPlatform : public Helpers::Search<Dungeon::Entities::IPlatform*> {
public:
    // Plain Search would name the base template inside this class, so the registry needs its
    // Config:: qualifier.
    SearchView<Dungeon::Entities::IPlatform*> GetObjects() override { return Config::Search::IPlatforms.GetAll(); }
    bool Check(Dungeon::Entities::IPlatform*) override { return true; }
};

} // namespace Cindral::Config
