#pragma once

#include "tasks/exploration/Room.h"

#include <map>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class RoomData;
}

namespace Brasswick::Libraries {

// The rooms of one tileset, by kind of room, each list in the dungeon registry's order.
class DungeonLibraryTileset {
public:
    using RoomList = std::vector<std::shared_ptr<Cindral::Dungeon::Exploration::RoomData>>;

    std::map<Cindral::Dungeon::Exploration::Room::TYPE, RoomList> roomsByType;
};

} // namespace Brasswick::Libraries
