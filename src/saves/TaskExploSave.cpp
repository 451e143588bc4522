/*
 * Copies the running mission, held in DungeonManager's statics, into the record a save state
 * carries. Save installs a default record first and then fills its map, state and team parts,
 * partly through the file-local helpers. Rooms, players and squad nodes are appended without
 * clearing, so the filling relies on that record being new. Each unit's live values are brought
 * into its data before the unit is collected.
 */
#include "saves/TaskExploSave.h"

#include "entities/IEntity.h"
#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "hub/Mission.h"
#include "hub/MissionConfig.h"
#include "saves/GameConfig.h"
#include "saves/ISavedInjectable.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonMap.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveDataDungeonTeam.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "saves/SavedNode.h"
#include "saves/TaskSaveNodeData.h"
#include "saves/UniqueId.h"
#include "entities/INodeDungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/interactive/Cinematic.h"

namespace Cindral::Saves {

using Dungeon::Exploration::DungeonManager;

namespace {

void SaveMap(SaveDataDungeonMap& record)
{
    const Dungeon::Exploration::Map* map = DungeonManager::map.get();
    if (!map) return;
    record.bounds = map->bounds;
    // Null tiles are dropped, so a position in the record's room list need not match the position
    // in GetRoomTiles.
    for (const Dungeon::Exploration::RoomTile* room : map->GetRoomTiles()) {
        if (room) record.rooms.push_back(room->GetRoomTileData());
    }
    record.roomConnections = map->GetRoomConnectionObjects();
    if (const Dungeon::Exploration::RoomTile* start = map->GetStartRoom()) record.startRoom = start->GetRoomTileData();
}

void SaveEvent(SaveDataDungeonState& state)
{
    // Event data and victory actions are reset before they are set, so a mission without an event
    // records none; cinematicData is written only while a cinematic exists and otherwise keeps
    // what the record had.
    state.dungeonEventData = nullptr;
    if (DungeonManager::dungeonEvent) state.dungeonEventData = DungeonManager::dungeonEvent->GetData();
    state.dungeonEventActionVictory.clear();
    if (DungeonManager::dungeonEventActionVictory) state.dungeonEventActionVictory = *DungeonManager::dungeonEventActionVictory;
    if (DungeonManager::cinematic) state.cinematicData = DungeonManager::cinematic->data;
}

std::shared_ptr<Hub::Mission> FirstMission()
{
    const auto config = Boot::GameConfig::GetMissionConfig();
    return config ? config->GetFirstMission() : nullptr;
}

// A unit without a Node, or whose Node has no UniqueId, yields the empty GUID; the caller still
// records that unit.
Brasswick::Engine::Guid UnitGuid(Dungeon::Entities::INodePlayable& unit)
{
    Dungeon::Entities::Node* node = unit.Get();
    UniqueId* id = node ? node->UniqueId() : nullptr;
    return id ? id->GetGuid() : Brasswick::Engine::Guid();
}

} // namespace

std::shared_ptr<Dungeon::Entities::IEntity> TaskExploSave::Share(Dungeon::Entities::IEntity* entity)
{
    // Locking the entity's own weak reference joins the ownership that already exists; a new
    // shared_ptr built from the raw pointer would be a second owner and delete the entity twice.
    return entity ? entity->weak_from_this().lock() : nullptr;
}

void TaskExploSave::Save(SaveState* save)
{
    if (!save) return;
    save->dataDungeon = SaveDataDungeon::GetDefault();
    // The default record must come with its state, team and map already made, since they are
    // dereferenced without a test.
    SaveDataDungeonState& state = *save->dataDungeon->state;
    SaveDataDungeonTeam& team = *save->dataDungeon->team;
    const auto& mission = DungeonManager::mission;
    // Without a mission this is false, so the awakening gauge and modifiers below are still
    // recorded; an expansion mission skips them together with the map and the event.
    const bool expansion = mission && mission->IsMissionDlcSchismar();

    if (DungeonManager::testMod == DungeonManager::TEST_MOD::ROOM) {
        // The single-room test scenes play no mission of their own.
        state.mission = FirstMission();
    } else {
        if (!expansion) {
            SaveMap(*save->dataDungeon->map);
            SaveEvent(state);
        }
        // The deployment comes from SaveManager's current state, not from the one being filled,
        // because an autosave passes in the state that GetAutosaveState returned.
        const SaveState* current = SaveManager::Get();
        if (current && current->dataStarhold) state.deployment = current->dataStarhold->currentDeployment;
        state.mission = mission;
        state.missionSeed = DungeonManager::missionSeed;
    }

    if (!expansion) {
        state.dungeonAwakeGauge = DungeonManager::dungeonAwakeGauge;
        state.modifiers = DungeonManager::GetModifiers();
    }

    for (Dungeon::Entities::NodePlayer* side : DungeonManager::players) {
        if (!side) continue;
        TaskSaveNodeData::Save(side);
        state.players.push_back(SavedNode::Get(*side));
    }
    for (Dungeon::Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        if (!unit) continue;
        TaskSaveNodeData::Save(unit);
        team.cindralNodes.push_back(SavedNode::Get(UnitGuid(*unit), Share(unit->GetEntity()), *unit));
    }
    team.canticles = DungeonManager::canticles;
    team.canticlesUsed = DungeonManager::canticlesUsed;
}

} // namespace Cindral::Saves
