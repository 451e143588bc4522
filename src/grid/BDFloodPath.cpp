/*
 * Holds a flood path through its base type and recovers it with a checked cast that shares
 * ownership.
 */
#include "grid/BDFloodPath.h"

#include "platform/pathfinding/FloodPath.h"

namespace Cindral::Dungeon::Grids {

BDFloodPath::BDFloodPath(std::shared_ptr<Brasswick::Engine::FloodPath> value) : floodPath(std::move(value)) {}

std::shared_ptr<Brasswick::Engine::FloodPath> BDFloodPath::FloodPath() const
{
    return std::dynamic_pointer_cast<Brasswick::Engine::FloodPath>(floodPath);
}

} // namespace Cindral::Dungeon::Grids
