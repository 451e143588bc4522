/*
 * Resets and archives the exploration map record, where bounds, rooms and roads pass through the
 * SaveChecks helpers and the start room is a plain field; SaveDataMissionChecks later compares
 * these values with one another and dereferences rooms and roads untested.
 */
#include "saves/SaveDataDungeonMap.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTileData.h"

namespace Cindral::Saves {

SaveDataDungeonMap::SaveDataDungeonMap() = default;
SaveDataDungeonMap::~SaveDataDungeonMap() = default;

void SaveDataDungeonMap::SetDefaultValues()
{
    bounds = Brasswick::Engine::Bounds{};
    rooms.clear();
    roomConnections.clear();
}

void SaveDataDungeonMap::Serialize(Brasswick::Engine::Archive& archive)
{
    SaveChecks::Finite(archive, "bounds", bounds);
    SaveChecks::Items(archive, "rooms", rooms);
    SaveChecks::Items(archive, "roomConnections", roomConnections);
    archive.Field("startRoom", startRoom);
}

} // namespace Cindral::Saves
