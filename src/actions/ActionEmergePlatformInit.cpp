/*
 * Applies one effect that refreshes the platform's cells, then one per node found below it to add
 * that node to the platform; a null platform is skipped.
 */
#include "actions/ActionEmergePlatformInit.h"

#include "entities/EmergePlatform.h"
#include "entities/Node.h"
#include "gameeffects/GameEffectINodeContainerAdd.h"
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"
#include "tasks/battle/PlatformCarried.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

using namespace Blackbox::GameEffects;

void ActionEmergePlatformInit::ManageGameEffects()
{
    if (!item) return;
    // The zero vector means no offset from where the platform stands.
    Apply(std::make_shared<GameEffectIPlatformRefreshGridNode>(item, glm::vec3(0.0f)));
    for (Entities::Node* node : Battle::Tasks::PlatformNodesBelow(*item)) Apply(std::make_shared<GameEffectINodeContainerAdd>(item, node));
}

} // namespace Cindral::Dungeon::Actions
