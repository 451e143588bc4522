/*
 * Lets the query base walk the registered room items unfiltered. Elements are
 * IGroupRoomItemSearchable, so a caller that needs an IRoomItem has to cast.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over IRoomItems.
class SearchIRoomItem : public Helpers::Search<Dungeon::Battle::IGroupRoomItemSearchable*> {
public:
    SearchView<Dungeon::Battle::IGroupRoomItemSearchable*> GetObjects() override { return Config::Search::IRoomItems.GetAll(); }
    bool Check(Dungeon::Battle::IGroupRoomItemSearchable*) override { return true; }
};

} // namespace Cindral::Config
