#include "saves/TaskExploLoadDungeon.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeDungeonEventDoor.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "saves/ISavedInjectable.h"
#include "saves/SaveChecks.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonMap.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveManager.h"
#include "saves/SavedNodeDungeonEvent.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/FloorRandom.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <type_traits>

namespace Cindral::Saves {

namespace {

using Dungeon::Exploration::DungeonManager;

// The saved event's object at its saved place with its saved data, or null (logged) when the
// event has no node to spawn.
Brasswick::Engine::GameObject* SpawnSavedEvent(const SavedNodeDungeonEvent& saved)
{
    if (!saved.dungeonEvent) {
        Brasswick::Engine::Log::Error("A saved room event has no event definition; it is left out");
        return nullptr;
    }
    return DungeonManager::map->SpawnEvent(*saved.dungeonEvent, saved.worldPosition);
}

} // namespace

Brasswick::Engine::Routine TaskExploLoadDungeon::Execute()
{
    auto* save = SaveManager::Get();
    record = save ? save->dataDungeon : nullptr;
    if (!record || !record->map || !record->state) {
        Brasswick::Engine::Log::Error("The map cannot be restored: the current save has no map record");
        co_return;
    }
    // A record that did not come through the save's load checks may carry bounds no map can
    // be made of: no map is made rather than a huge or broken one.
    if (auto refused = Dungeon::Exploration::Map::CheckBounds(record->map->bounds)) {
        Brasswick::Engine::Log::Error("The map cannot be restored: " + *refused);
        co_return;
    }
    co_yield Dungeon::Blackbox::WaitUntilTimelineEmpty::Default;
    const auto& map = *record->map;
    DungeonManager::map = std::make_unique<Dungeon::Exploration::Map>(DungeonManager::mapContainer.Get(), map.bounds);
    for (const auto& room : map.rooms) {
        if (!room) continue;
        auto* tile = DungeonManager::map->SetupRoom(room->basePosition.x, room->basePosition.y, room->roomShape);
        if (!tile) continue;
        DungeonManager::map->GenerateRoom(tile, room->roomData, room->roomTemplate, room->roomType);
        tile->SetData(room);
    }
    for (const auto& connection : map.roomConnections) {
        if (!connection) continue;
        const auto start = connection->GetBaseStart();
        const auto end = connection->GetBaseEnd();
        auto* made = DungeonManager::map->SetupConnection(start.x, start.y, connection->GetRoom1Direction(), end.x, end.y,
                                                          connection->GetRoom2Direction());
        if (!DungeonManager::map->GenerateConnection(made)) {
            Brasswick::Engine::Log::Error("The road from " + SaveChecks::Show(start) + " to " + SaveChecks::Show(end) +
                                          " cannot be laid again; the map is restored without it");
        }
    }
    co_yield Execute1();
}

Brasswick::Engine::Routine TaskExploLoadDungeon::Execute1()
{
    for (auto* tile : DungeonManager::map->GetRoomTiles()) tile->GenerateDoors();
    if (const auto& start = record->map->startRoom) {
        if (auto* tile = DungeonManager::map->GetRoom(start->position.x, start->position.y)) {
            DungeonManager::map->SetStartRoom(tile);
        }
    }
    co_yield Execute2();
}

Brasswick::Engine::Routine TaskExploLoadDungeon::Execute2()
{
    for (const auto& room : record->map->rooms) {
        if (!room) continue;
        co_yield RestoreEvents<Dungeon::Entities::INodeDungeonEvent>(room->savedNodeEvent);
        co_yield RestoreEvents<Dungeon::Entities::INodeDungeonEventDoor>(room->savedNodeEventsDoor);
    }
    co_yield Execute3();
}

// Each saved event spawned at its saved place, given its saved data, added to the room at its
// own room position (as a room event or a door event, by TNode), and initialised; the room
// event whose data is the saved current event's becomes the mission's event in progress.
template <class TNode>
Brasswick::Engine::Routine TaskExploLoadDungeon::RestoreEvents(
    const std::vector<std::shared_ptr<SavedNodeDungeonEvent>>& events)
{
    constexpr bool door = std::is_same_v<TNode, Dungeon::Entities::INodeDungeonEventDoor>;
    const auto& current = record->state->dungeonEventData;
    for (const auto& saved : events) {
        auto* object = saved ? SpawnSavedEvent(*saved) : nullptr;
        auto* node = object ? object->GetComponent<TNode>() : nullptr;
        if (!node) continue;
        // A record of another kind would leave the node without one: it keeps its fresh record.
        auto fresh = node->GetData();
        node->SetData(std::dynamic_pointer_cast<ISavedInjectable>(saved->eventData));
        if (!node->GetData()) {
            Brasswick::Engine::Log::Error("A saved room event of " + saved->dungeonEvent->name +
                                          " holds a record of another kind; its node keeps a fresh one");
            node->SetData(fresh);
        }
        const auto position = node->GetRoom();
        if (auto* tile = DungeonManager::map->GetRoom(position.x, position.y)) {
            if constexpr (door) {
                tile->AddNodeEventDoor(node);
            } else {
                tile->AddNodeEvent(node);
            }
        }
        if (!door && current && current == saved->eventData) DungeonManager::dungeonEvent = node;
        co_yield Execute(std::make_shared<Dungeon::Exploration::Tasks::TaskObjectInitialize>(object));
    }
}

Brasswick::Engine::Routine TaskExploLoadDungeon::Execute3()
{
    DungeonManager::dungeonEventActionVictory =
        std::make_shared<DungeonManager::DungeonEventDialogActionList>(record->state->dungeonEventActionVictory);
    // The floor's draws from the mission seed, as the generation took them: the same holes.
    Dungeon::Exploration::FloorRandom floorRandom(DungeonManager::missionSeed);
    DungeonManager::map->GenerateFloor(&floorRandom);
    for (auto* tile : DungeonManager::map->GetRoomTiles()) tile->RefreshEvent();
    co_return;
}

} // namespace Cindral::Saves
