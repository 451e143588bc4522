/*
 * Collects the entities of an object, despawns them, records the removal in the battle and then
 * takes the node off the carriers. A null node, or one without a scene object, changes nothing.
 */
#include "actions/ActionNodeDespawn.h"

#include "entities/INodeContainer.h"
#include "entities/INodePlayable.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/Node.h"
#include "gameeffects/GameEffectBattleAddNodeDespawn.h"
#include "gameeffects/GameEffectINodeContainerRemove.h"
#include "gameeffects/GameEffectINodeDespawn.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Actions {

ActionNodeDespawn::ActionNodeDespawn(Entities::Node* node) : ActionItem(node) {}

void ActionNodeDespawn::ManageGameEffects()
{
    Entities::Node* node = item.Get();
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    if (!object) return;
    const auto* playable = object->GetComponent<Entities::INodePlayable>();
    // Tested before the first effect, so a player's unit is left wholly untouched.
    if (playable && Entities::INodePlayerExtensions::IsCindral(playable)) return;

    Entities::INode* subject = node;
    std::vector<Entities::INode*> entities{subject};
    for (Entities::INode* entity : object->GetComponentsInChildren<Entities::INode>(true)) {
        // The search may return the subject too; skipping it here keeps it first and despawned
        // once.
        if (entity && entity != subject) entities.push_back(entity);
    }
    for (Entities::INode* entity : entities) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeDespawn>(entity));
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectBattleAddNodeDespawn>(node));
    // Works on its own list of carriers, and asks each one whether or not it holds the node.
    const std::vector<Entities::INodeContainer*> containers = Config::Search::INodeContainers.GetAll().ToList();
    for (Entities::INodeContainer* container : containers) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeContainerRemove>(container, node));
    }
}

} // namespace Cindral::Dungeon::Actions
