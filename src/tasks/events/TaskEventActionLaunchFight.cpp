/*
 * Picks a battle in the constructor and launches it in Execute, so a caller can read hasFight or
 * override the layout in between. The tile under the squad supplies either a ready room or the
 * room type for a library draw. The player record supplies the squad's position, the rooms already
 * met and the start position. roomData is the result of the pick, and fightOverrided decides
 * whether Execute records it in the save.
 */
#include "tasks/events/TaskEventActionLaunchFight.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "framework/Utils/ListExtensions.h"
#include "hub/Mission.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdBattle.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskExploLaunchBattle.h"

#include <algorithm>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

// Falls back to 0 when the save, its campaign data or its story part is absent, so a draw can
// still be made.
int OverallCountdown()
{
    const Saves::SaveState* state = Saves::SaveManager::Get();
    const auto* story = state && state->dataStarhold ? state->dataStarhold->story.get() : nullptr;
    return story ? story->GetClampedOverallVexilCountdown() : 0;
}

} // namespace

TaskEventActionLaunchFight::TaskEventActionLaunchFight()
{
    const Map* map = DungeonManager::map.get();
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    const RoomTile* tile = map && record ? map->GetRoom(record->room.x, record->room.y) : nullptr;
    const auto data = tile ? tile->GetRoomTileData() : nullptr;
    if (data) {
        roomData = data->roomData;
        roomTemplate = data->roomTemplate;
    }
    // A room set on the tile is not a draw, so it is flagged to keep Execute from recording it.
    // The library is consulted only when the tile has no room.
    if (roomData) {
        fightOverrided = true;
    } else if (tile) {
        GetFightData(*tile);
    }
    hasFight = roomData != nullptr;
    // The encounter is noted as soon as the task is built, before Execute runs, so constructing
    // this task already changes the player record.
    if (hasFight && record) record->AddRoomEncounter(roomData);
}

// Every failing check returns before roomData is written, so hasFight stays false after a failed
// draw.
bool TaskEventActionLaunchFight::GetFightData(const RoomTile& tile)
{
    const auto* library = Brasswick::Libraries::DungeonLibrary::Instance();
    const auto& mission = DungeonManager::mission;
    const auto data = tile.GetRoomTileData();
    if (!library || !mission || !data) return false;
    const int countdown = OverallCountdown();
    const auto available = library->GetAvailable(mission->tileset, data->roomType, countdown);
    if (!available || available->empty()) return false;
    // A copy, so that filtering leaves the full list intact for the fallback below.
    auto rooms = *available;
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    if (record) std::erase_if(rooms, [&](const auto& room) { return !room || record->HasEncounterRoom(room.get()); });
    // Once every room has been met the filter leaves nothing and the full list is used: with three
    // rooms available and one met, the draw is among two; with all three met, it is among three
    // again.
    const auto drawn = Brasswick::Utils::ListExtensions::GetRandom(rooms.empty() ? *available : rooms);
    if (!drawn) return false;
    const RoomTemplateData* layout = drawn->GetRandomAvailableTemplate(countdown);
    roomData = drawn;
    // With no layout to offer, roomTemplate keeps the value the constructor read from the tile.
    if (layout) roomTemplate = layout->roomTemplate;
    return true;
}

Brasswick::Engine::Routine TaskEventActionLaunchFight::Execute()
{
    if (!hasFight) co_return;
    if (!fightOverrided) {
        Saves::SaveState* state = Saves::SaveManager::Get();
        if (state && state->dataStarhold && state->dataStarhold->battle) state->dataStarhold->battle->AddBattle(roomData, roomTemplate);
    }
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    // Without a player record the battle starts from the first start position.
    const auto start = record ? record->dlcSchismarStartPosition : Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_1;
    auto launch = std::make_shared<TaskExploLaunchBattle>(DungeonManager::mission, roomData, roomTemplate, start, nullptr);
    co_yield Task::Execute(launch);
}

} // namespace Cindral::Dungeon::Exploration::Tasks
