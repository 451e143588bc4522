#include "saves/TaskBattleSave.h"

#include "entities/INodePlayable.h"
#include "entities/INodeSaveable.h"
#include "entities/Node.h"
#include "helpers/Search.h"
#include "helpers/SearchNodeThroneConstraints.h"
#include "hub/ObjectiveBattle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "saves/ISaveable.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBattleNode.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "saves/SavedNode.h"
#include "saves/TaskExploSave.h"
#include "saves/TaskSaveNodeData.h"
#include "saves/UniqueId.h"
#include "saves/UniqueObjectManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"

#include <algorithm>

namespace Cindral::Saves {

using Brasswick::Engine::GameObject;
using Dungeon::Battle::BattleManager;

namespace {

struct Found {
    ISaveable* saveable;
    GameObject* object;
};

// Every saveable component of the object and its children, inactive ones included, in
// hierarchy order.
void CollectSaveables(GameObject& object, std::vector<Found>& found)
{
    object.ForEachComponent<ISaveable>(
        [&](ISaveable* saveable, Brasswick::Engine::Component*) { found.push_back({saveable, &object}); });
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectSaveables(*object.GetChild(i), found);
}

Brasswick::Engine::Guid NodeGuid(Dungeon::Entities::Node* node)
{
    UniqueId* id = node ? node->UniqueId() : nullptr;
    return id ? id->GetGuid() : Brasswick::Engine::Guid();
}

// The player's units go with the mission record, a seated lord with its throne, and an entity
// the registry no longer holds is gone from the battle.
bool LeftOut(const ISaveable& saveable, const GameObject& object)
{
    if (!saveable.IsSaveable()) return true;
    if (auto* playable = object.GetComponent<Dungeon::Entities::INodePlayable>()) {
        const auto& squad = Dungeon::Exploration::DungeonManager::GetAllCindralPlayable();
        if (std::find(squad.begin(), squad.end(), playable) != squad.end()) return true;
    }
    if (auto* controllable = object.GetComponent<Dungeon::Entities::INodeControllable>()) {
        if (Config::SearchNodeThroneConstraints::HasLord(NodeGuid(controllable->Get()))) return true;
    }
    if (auto* node = object.GetComponent<Dungeon::Entities::INode>()) {
        Dungeon::Entities::Node* component = node->Get();
        if (component && !Config::Search::Nodes.Contains(component)) return true;
    }
    return false;
}

void SaveSceneObjects(Dungeon::Exploration::Room& room, SaveDataBattleNode& nodes)
{
    Brasswick::Engine::Scene* scene = room.GetGameObject() ? room.GetGameObject()->GetScene() : nullptr;
    if (!scene) return;
    std::vector<Found> found;
    for (GameObject* root : scene->GetRootGameObjects()) CollectSaveables(*root, found);

    for (const Found& entry : found) {
        if (LeftOut(*entry.saveable, *entry.object)) continue;
        TaskSaveNodeData::Save(entry.saveable);
        const Brasswick::Engine::Guid placed =
            room.uniqueObjectManager ? room.uniqueObjectManager->GetGuid(entry.object) : Brasswick::Engine::Guid();
        if (!placed.IsEmpty()) {
            nodes.battleNodes.push_back(SavedNode::Get(placed, *entry.saveable));
            continue;
        }
        auto* nodeSaveable = entry.object->GetComponent<Dungeon::Entities::INodeSaveable>();
        auto entity = TaskExploSave::Share(nodeSaveable ? nodeSaveable->GetEntity() : nullptr);
        auto* node = entry.object->GetComponent<Dungeon::Entities::INode>();
        Dungeon::Entities::Node* component = node ? node->Get() : nullptr;
        UniqueId* id = component ? component->UniqueId() : nullptr;
        // Neither placed nor spawned with an identity: nothing to find it again by.
        if (!entity || !id) continue;
        nodes.dynamicEntityNodes.push_back(SavedNode::Get(id->GetGuid(), std::move(entity), *entry.saveable));
    }
}

} // namespace

void TaskBattleSave::Save(SaveState* save)
{
    if (SaveState* current = SaveManager::Get()) current->dataBattle = nullptr;
    Dungeon::Exploration::Room* room = BattleManager::room;
    // A room without a battle record is no battle yet (the second pack's chain plays its events
    // in its battle room): the save is the mission's alone, as a battle save without its battle
    // could never be loaded.
    if (!save || !room || !BattleManager::battleData) return;

    save->dataBattle = SaveDataBattle::GetDefault();
    SaveDataBattleState& state = *save->dataBattle->state;
    SaveDataBattleNode& nodes = *save->dataBattle->nodes;
    if (Dungeon::Battle::TurnManager* turns = BattleManager::turnManager) {
        state.nbTurn = turns->GetTurnNumber();
        state.turnEntities = turns->GetTurnEntities();
        state.currentTurnEntity = turns->GetCurrentTurnEntity();
    }
    state.battleData = BattleManager::battleData;
    if (room->roomTemplate) {
        for (const auto& objective : room->roomTemplate->data.objectives) {
            if (objective) state.dataObjectives.push_back(objective->Data());
        }
    }
    nodes.despawnedNodesGuid = BattleManager::despawnedNodesGuid;
    SaveSceneObjects(*room, nodes);
}

} // namespace Cindral::Saves
