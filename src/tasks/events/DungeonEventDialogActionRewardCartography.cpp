/*
 * Offers the map-reveal reward while the current map has something left to reveal, then wraps the
 * authored reveal mode in a trigger for the task system.
 */
#include "tasks/events/DungeonEventDialogActionRewardCartography.h"

#include "tasks/events/TaskEventActionRewardCartography.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

void DungeonEventDialogActionRewardCartography::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "roomTileReveal", roomTileReveal, &DungeonEventDialogActionRewardCartography::IsValid);
}

// One tile with revealEvent unset is enough, wherever it lies and whatever roomTileReveal says.
// Without a map the answer is no, and tiles that are null or carry no data are passed over.
bool DungeonEventDialogActionRewardCartography::CanReward() const
{
    const Map* map = DungeonManager::map.get();
    if (!map) return false;
    for (const RoomTile* tile : map->GetRoomTiles()) {
        const auto data = tile ? tile->GetRoomTileData() : nullptr;
        if (data && !data->revealEvent) return true;
    }
    return false;
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardCartography::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionRewardCartography>(this, roomTileReveal);
}

} // namespace Cindral::Dungeon::Exploration
