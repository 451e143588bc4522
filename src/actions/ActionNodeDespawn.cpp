#include "actions/ActionNodeDespawn.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "gameeffects/GameEffectBattleAddNodeDespawn.h"
#include "gameeffects/GameEffectINodeDespawn.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeDespawn::ActionNodeDespawn(Entities::Node* node) : ActionItem(node) {}

void ActionNodeDespawn::ManageGameEffects()
{
    Entities::Node* node = item.Get();
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    Blackbox::StandInCalls::Note("ActionNodeDespawn " + (object ? object->Name() : std::string("(none)")));
    if (!object || object->GetComponent<Entities::INodePlayable>()) return;
    for (Entities::INode* entity : object->GetComponentsInChildren<Entities::INode>(true)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeDespawn>(entity));
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectBattleAddNodeDespawn>(node));
}

} // namespace Cindral::Dungeon::Actions
