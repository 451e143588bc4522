/*
 * Fits rooms to the generic flood search by giving each a list index, a map to belong to and a
 * world position. The search class itself adds no setup and no extra nodes.
 */
#include "tasks/exploration/BFSRoomTile.h"

#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"

#include <algorithm>

namespace Cindral::Dungeon::Grids {

std::size_t BFSNodeIndex<Exploration::RoomTile>::Index(const Exploration::RoomTile& room)
{
    const Exploration::Map* map = room.GetMap();
    if (!map) return 0;
    const std::vector<Exploration::RoomTile*>& rooms = map->GetRoomTiles();
    // A linear search; an unlisted room in a map of 5 gets 5, one past the last valid index.
    return static_cast<std::size_t>(std::find(rooms.begin(), rooms.end(), &room) - rooms.begin());
}

std::size_t BFSNodeIndex<Exploration::RoomTile>::Capacity(const Exploration::RoomTile& start)
{
    const Exploration::Map* map = start.GetMap();
    // Without a map the start room is alone, so one slot matches its index 0.
    return map ? map->GetRoomTiles().size() : 1;
}

bool BFSNodeIndex<Exploration::RoomTile>::SameSpace(const Exploration::RoomTile& a, const Exploration::RoomTile& b)
{
    // Two rooms without a map compare equal as null, so then only the same room counts.
    return a.GetMap() == b.GetMap() && (a.GetMap() || &a == &b);
}

glm::vec3 BFSNodePosition<Exploration::RoomTile>::Of(const Exploration::RoomTile& room)
{
    const auto& data = room.GetRoomTileData();
    return data ? glm::vec3(data->basePosition.x, 0.0f, data->basePosition.y) : glm::vec3(0.0f);
}

} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Exploration {

BFSRoomTile::BFSRoomTile(RoomTile* start) : Grids::BFS<RoomTile>(start)
{
    Setup();
}

void BFSRoomTile::Setup() {}

void BFSRoomTile::GetAdditionnalNodes(const Data& /*data*/, std::vector<RoomTile*>& /*cells*/) {}

} // namespace Cindral::Dungeon::Exploration
