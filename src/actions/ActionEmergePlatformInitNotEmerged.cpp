/*
 * Walks the nodes listed by a platform and looks for four kinds of component on the scene object
 * of each. Every component found gets one game effect that takes it out of play. The four checks
 * do not exclude each other, so a node with all four components receives four effects.
 */
#include "actions/ActionEmergePlatformInitNotEmerged.h"

#include "entities/EmergePlatform.h"
#include "entities/INodeControllable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "entities/NodeVexilProps.h"
#include "gameeffects/GameEffectINodeControllableActiveSet.h"
#include "gameeffects/GameEffectINodeInteractiveDisable.h"
#include "gameeffects/GameEffectINodeTacticalPointCollectableActive.h"
#include "gameeffects/GameEffectNodeVexilPropsDisable.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

using namespace Blackbox::GameEffects;

void ActionEmergePlatformInitNotEmerged::ManageGameEffects()
{
    if (!item) return;
    for (Entities::Node* node : item->GetNodes()) {
        // An empty entry in the list and a node without a scene object both end as null here, so
        // the next line skips them and the loop goes on.
        Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
        if (!object) continue;
        if (auto* unit = object->GetComponent<Entities::INodeControllable>()) {
            Apply(std::make_shared<GameEffectINodeControllableActiveSet>(unit, false));
        }
        if (auto* interactive = object->GetComponent<Entities::INodeInteractive>()) {
            Apply(std::make_shared<GameEffectINodeInteractiveDisable>(interactive));
        }
        if (auto* collectable = object->GetComponent<Entities::INodeTacticalPointCollectable>()) {
            Apply(std::make_shared<GameEffectINodeTacticalPointCollectableActive>(collectable, false));
        }
        // This flag means "disable", so it is true, while the two effects above that take an
        // active state are given false.
        if (auto* prop = object->GetComponent<Entities::NodeVexilProps>()) Apply(std::make_shared<GameEffectNodeVexilPropsDisable>(prop, true));
    }
}

} // namespace Cindral::Dungeon::Actions
