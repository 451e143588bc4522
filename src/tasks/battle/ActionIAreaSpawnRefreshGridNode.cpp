#include "tasks/battle/ActionIAreaSpawnRefreshGridNode.h"

#include "blackbox/StandInCalls.h"
#include "entities/IAreaSpawn.h"
#include "gameeffects/GameEffectIAreaSpawnRefreshGridNode.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Battle::Actions {

void ActionIAreaSpawnRefreshGridNode::ManageGameEffects()
{
    if (!item) return;
    const Brasswick::Engine::GameObject* object = item->GetSceneObject();
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionIAreaSpawnRefreshGridNode " + (object ? object->Name() : std::string("(none)")));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIAreaSpawnRefreshGridNode>(item));
}

} // namespace Cindral::Dungeon::Battle::Actions
