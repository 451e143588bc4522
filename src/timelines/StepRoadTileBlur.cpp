/*
 * Passes the visited flag fixed at construction to the tile's Blur at start, if the tile still
 * exists then.
 */
#include "timelines/StepRoadTileBlur.h"

#include "tasks/exploration/RoadTile.h"

namespace Cindral::Dungeon::Timelines {

StepRoadTileBlur::StepRoadTileBlur(Exploration::RoadTile* tile, bool isVisited) : tile(tile), isVisited(isVisited)
{
    SetInstant();
}

void StepRoadTileBlur::Start()
{
    if (Exploration::RoadTile* road = tile.Get()) road->Blur(isVisited);
}

} // namespace Cindral::Dungeon::Timelines
