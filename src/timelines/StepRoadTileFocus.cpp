/*
 * Calls Focus on the tile at start, if the tile still exists by then.
 */
#include "timelines/StepRoadTileFocus.h"

#include "tasks/exploration/RoadTile.h"

namespace Cindral::Dungeon::Timelines {

StepRoadTileFocus::StepRoadTileFocus(Exploration::RoadTile* tile) : tile(tile)
{
    SetInstant();
}

void StepRoadTileFocus::Start()
{
    if (Exploration::RoadTile* road = tile.Get()) road->Focus();
}

} // namespace Cindral::Dungeon::Timelines
