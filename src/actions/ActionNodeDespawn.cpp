#include "actions/ActionNodeDespawn.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"

#include <algorithm>

namespace Cindral::Dungeon::Actions {

ActionNodeDespawn::ActionNodeDespawn(Entities::Node* node) : ActionItem(node) {}

void ActionNodeDespawn::ManageGameEffects()
{
    Entities::Node* node = item.Get();
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    Blackbox::StandInCalls::Note("ActionNodeDespawn " + (object ? object->Name() : std::string("(none)")));
    if (!object || object->GetComponent<Entities::INodePlayable>()) return;
    for (Entities::INode* entity : object->GetComponentsInChildren<Entities::INode>(true)) {
        entity->Despawn();
    }
    Saves::UniqueId* uniqueId = node->UniqueId();
    const Brasswick::Engine::Guid guid = uniqueId ? uniqueId->GetGuid() : Brasswick::Engine::Guid();
    auto& despawned = Battle::BattleManager::despawnedNodesGuid;
    if (!guid.IsEmpty() && std::find(despawned.begin(), despawned.end(), guid) == despawned.end()) {
        despawned.push_back(guid);
    }
}

} // namespace Cindral::Dungeon::Actions
