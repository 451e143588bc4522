#include "tasks/battle/TaskEmergePlatformInit.h"

#include "actions/ActionINodeWalkable.h"
#include "blackbox/StandInCalls.h"
#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"
#include "entities/INodeControllable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "entities/NodeVexilProps.h"
#include "gameeffects/GameEffectINodeContainerAdd.h"
#include "gameeffects/GameEffectINodeControllableActiveSet.h"
#include "gameeffects/GameEffectINodeInteractiveDisable.h"
#include "gameeffects/GameEffectINodeTacticalPointCollectableActive.h"
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"
#include "gameeffects/GameEffectNodeVexilPropsDisable.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/PlatformCarried.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

using namespace Blackbox::GameEffects;

Brasswick::Engine::Routine TaskEmergePlatformInit::Execute()
{
    if (!item) co_return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskEmergePlatformInit " + item->GetGameObject()->Name());
    Apply(std::make_shared<GameEffectIPlatformRefreshGridNode>(item, glm::vec3(0.0f)));
    for (Entities::Node* node : PlatformNodesBelow(*item)) Apply(std::make_shared<GameEffectINodeContainerAdd>(item, node));
    const auto& record = item->GetEmergePlatformData();
    if (!record || record->isEmerged) co_return;
    for (Entities::Node* node : item->GetNodes()) {
        Brasswick::Engine::GameObject* object = node->GetGameObject();
        if (auto* unit = object->GetComponent<Entities::INodeControllable>()) {
            Apply(std::make_shared<GameEffectINodeControllableActiveSet>(unit, false));
            AddAction(std::make_shared<Dungeon::Actions::ActionINodeWalkable>(unit, true));
        }
        if (auto* interactive = object->GetComponent<Entities::INodeInteractive>()) {
            Apply(std::make_shared<GameEffectINodeInteractiveDisable>(interactive));
        }
        if (auto* collectable = object->GetComponent<Entities::INodeTacticalPointCollectable>()) {
            Apply(std::make_shared<GameEffectINodeTacticalPointCollectableActive>(collectable, false));
        }
        if (auto* decoration = object->GetComponent<Entities::NodeVexilProps>()) {
            Apply(std::make_shared<GameEffectNodeVexilPropsDisable>(decoration, true));
        }
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
