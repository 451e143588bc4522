/*
 * Builds the underlying grid from the sizes, graph and config it is handed, and keeps the hole
 * walkability flag beside it.
 */
#include "grid/GridRoom.h"

#include "platform/pathfinding/GridGraph.h"

namespace Cindral::Dungeon::Grids {

GridRoom::GridRoom(int sizeX, int sizeZ, std::shared_ptr<Brasswick::Engine::GridGraph> graph,
                   std::shared_ptr<const IGridConfig> config, bool holeWalkability)
    : Grid(sizeX, sizeZ, std::move(graph), std::move(config)), holeWalkability(holeWalkability)
{
}

GridRoom::~GridRoom() = default;

} // namespace Cindral::Dungeon::Grids
