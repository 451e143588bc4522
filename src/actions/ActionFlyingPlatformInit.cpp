#include "actions/ActionFlyingPlatformInit.h"

#include "entities/FlyingPlatform.h"
#include "entities/Node.h"
#include "gameeffects/GameEffectGridNodeAStarScan.h"
#include "gameeffects/GameEffectINodeContainerAdd.h"
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"
#include "grid/GridManager.h"
#include "grid/GridRoom.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/PlatformCarried.h"
#include "timelines/StepFlyingPlatformUpdatePath.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

using namespace Blackbox::GameEffects;

void ActionFlyingPlatformInit::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<GameEffectIPlatformRefreshGridNode>(item, glm::vec3(0.0f)));
    if (Grids::GridManager* grids = Battle::BattleManager::gridManager) {
        for (Grids::GridRoom* grid : grids->GetGrids()) {
            if (!grid) continue;
            for (const glm::vec3& cell : item->GetCoordinates()) {
                if (Grids::GridNode* node = grid->GetNode(cell)) Apply(std::make_shared<GameEffectGridNodeAStarScan>(node));
            }
        }
    }
    for (Entities::Node* node : Battle::Tasks::PlatformNodesBelow(*item)) Apply(std::make_shared<GameEffectINodeContainerAdd>(item, node));
}

void ActionFlyingPlatformInit::ManageSteps()
{
    if (item) AppendStep(std::make_shared<Timelines::StepFlyingPlatformUpdatePath>(item));
}

} // namespace Cindral::Dungeon::Actions
