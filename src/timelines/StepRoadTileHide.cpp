/*
 * Holds the tile for GetTile and marks the step instant, nothing more.
 */
#include "timelines/StepRoadTileHide.h"

#include "tasks/exploration/RoadTile.h"

namespace Cindral::Dungeon::Timelines {

StepRoadTileHide::StepRoadTileHide(Exploration::RoadTile* tile) : tile(tile)
{
    SetInstant();
}

} // namespace Cindral::Dungeon::Timelines
