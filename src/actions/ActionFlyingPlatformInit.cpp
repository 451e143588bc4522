/*
 * Registers a flying platform at its present place. The effects refresh its cells, rescan them and
 * add the nodes found below it, and one step then updates its path. The refresh has to come first,
 * because the scan is given the platform's own cell list.
 */
#include "actions/ActionFlyingPlatformInit.h"

#include "actions/ActionGridManagerScan.h"
#include "entities/FlyingPlatform.h"
#include "entities/Node.h"
#include "gameeffects/GameEffectINodeContainerAdd.h"
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"
#include "grid/GridManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/PlatformCarried.h"
#include "timelines/StepFlyingPlatformUpdatePath.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

using namespace Blackbox::GameEffects;

void ActionFlyingPlatformInit::ManageGameEffects()
{
    if (!item) return;
    // The offset is zero because the platform has not moved.
    Apply(std::make_shared<GameEffectIPlatformRefreshGridNode>(item, glm::vec3(0.0f)));
    // Without a grid manager just the rescan is left out; the nodes are still added.
    if (Grids::GridManager* grids = Battle::BattleManager::gridManager) ActionGridManagerScan::Scan(grids, item->GetGridNodes());
    for (Entities::Node* node : Battle::Tasks::PlatformNodesBelow(*item)) Apply(std::make_shared<GameEffectINodeContainerAdd>(item, node));
}

void ActionFlyingPlatformInit::ManageSteps()
{
    if (item) AppendStep(std::make_shared<Timelines::StepFlyingPlatformUpdatePath>(item));
}

} // namespace Cindral::Dungeon::Actions
