#pragma once

#include "helpers/Search.h"

#include <vector>

namespace Cindral::Dungeon::Battle {
class IGroupRoomItemSearchable;
class IRoomItem;
}

namespace Cindral::Config {

// The room items the battle prepares, activates and deactivates with the room.
class SearchIRoomItemFactory {
public:
    // A new list of every registered one, in registry order.
    static std::vector<Dungeon::Battle::IGroupRoomItemSearchable*> GetAll() { return Search::IRoomItems.GetAll().ToList(); }
    // What the battle sets up and takes down with its room: the room items under the battle's
    // root object (inactive ones too, in the engine's order), then those of the registry. A new
    // list on every call.
    static std::vector<Dungeon::Battle::IRoomItem*> GetAllOfBattle();
};

} // namespace Cindral::Config
