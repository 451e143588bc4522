#pragma once

#include "grid/BFS.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class RoomTile;
}

namespace Cindral::Dungeon::Grids {

// Rooms of one map file under their place in the map's room list; a room of no map is a space
// of its own.
template <>
struct BFSNodeIndex<Exploration::RoomTile> {
    // The map's room count for a room its map does not list (so it is never taken).
    static std::size_t Index(const Exploration::RoomTile& room);
    static std::size_t Capacity(const Exploration::RoomTile& start);
    static bool SameSpace(const Exploration::RoomTile& a, const Exploration::RoomTile& b);
};

// A room's own GetPosition is its cell on the map grid; the flood measures in the world.
template <>
struct BFSNodePosition<Exploration::RoomTile> {
    static glm::vec3 Of(const Exploration::RoomTile& room);
};

} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Exploration {

// The flood over rooms: a room's neighbours are the rooms at the other end of its roads; a
// room occupies itself alone and every step is allowed.
class BFSRoomTile : public Grids::BFS<RoomTile> {
public:
    explicit BFSRoomTile(RoomTile* start);

protected:
    void Setup() override;
    void GetAdditionnalNodes(const Data& data, std::vector<RoomTile*>& cells) override;
    bool HasFootprints() const override { return false; }
    StepCheck GetStepCheck() const override { return StepCheck::None; }
};

} // namespace Cindral::Dungeon::Exploration
