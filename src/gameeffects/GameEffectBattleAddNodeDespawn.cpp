/*
 * Goes from a node to its scene object to that object's GUID, and adds the GUID to the despawned
 * list that BattleManager holds as shared static state.
 */
#include "gameeffects/GameEffectBattleAddNodeDespawn.h"

#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Guid.h"
#include "saves/IObjectUnique.h"
#include "tasks/battle/BattleManager.h"

#include <algorithm>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectBattleAddNodeDespawn::GameEffectBattleAddNodeDespawn(Entities::Node* item) : GameEffectItem(item) {}

void GameEffectBattleAddNodeDespawn::Apply()
{
    // The node and its scene object are required, whereas a missing identity ends the effect
    // quietly.
    Entities::Node& node = Require(item, "node");
    Brasswick::Engine::GameObject& object = Require(node.GetGameObject(), "scene object");
    auto* unique = object.GetComponent<Saves::IObjectUnique>();
    if (!unique) return;
    const Brasswick::Engine::Guid guid = unique->GetGuid();
    if (guid.IsEmpty()) return;
    auto& despawned = Battle::BattleManager::despawnedNodesGuid;
    // Searched first, so applying the effect twice leaves one entry.
    if (std::find(despawned.begin(), despawned.end(), guid) == despawned.end()) despawned.push_back(guid);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
