/*
 * Turns the map's tile list into hide steps.
 */
#include "tasks/battle/ActionMapHide.h"

#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "timelines/StepRoomTileHide.h"

namespace Cindral::Dungeon::Battle::Actions {

void ActionMapHide::ManageSteps()
{
    if (!item) return;
    // The list is walked while queuing, so a tile that joins the map afterwards gets no step.
    for (Exploration::RoomTile* tile : item->GetRoomTiles()) {
        AppendStep(std::make_shared<Timelines::StepRoomTileHide>(tile));
    }
}

} // namespace Cindral::Dungeon::Battle::Actions
