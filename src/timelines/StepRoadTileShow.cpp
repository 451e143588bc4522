/*
 * Activates the road tile's scene object when the step starts, and uses `missing` to hold the step
 * one more frame if the tile has gone.
 */
#include "timelines/StepRoadTileShow.h"

#include "platform/scene/GameObject.h"
#include "tasks/exploration/RoadTile.h"

namespace Cindral::Dungeon::Timelines {

StepRoadTileShow::StepRoadTileShow(Exploration::RoadTile* tile, bool /*scale*/) : tile(tile) {}

void StepRoadTileShow::Start()
{
    if (Exploration::RoadTile* road = tile.Get()) {
        road->GetGameObject()->SetActive(true);
    } else {
        missing.Report(*this, "road tile (RoadTile)");
    }
}

bool StepRoadTileShow::Update(float)
{
    // With no report this is true at once; after one, Done decides.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
