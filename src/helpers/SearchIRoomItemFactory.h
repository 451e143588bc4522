#pragma once

#include "helpers/Search.h"

#include <vector>

namespace Cindral::Dungeon::Battle {
class IGroupRoomItemSearchable;
}

namespace Cindral::Config {

// The room items the battle prepares, activates and deactivates with the room.
class SearchIRoomItemFactory {
public:
    // A new list of every registered one, in registry order.
    static std::vector<Dungeon::Battle::IGroupRoomItemSearchable*> GetAll() { return Search::IRoomItems.GetAll().ToList(); }
};

} // namespace Cindral::Config
