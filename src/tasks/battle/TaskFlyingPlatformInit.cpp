#include "tasks/battle/TaskFlyingPlatformInit.h"

#include "entities/FlyingPlatform.h"
#include "entities/Node.h"
#include "gameeffects/GameEffectINodeContainerAdd.h"
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"
#include "tasks/battle/PlatformCarried.h"
#include "tasks/battle/PlatformCellsRescan.h"
#include "timelines/StepFlyingPlatformUpdatePath.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskFlyingPlatformInit::Execute()
{
    if (!item) co_return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIPlatformRefreshGridNode>(item, glm::vec3(0.0f)));
    PlatformCellsRescan(*this, item->GetCoordinates());
    for (Entities::Node* node : PlatformNodesBelow(*item)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeContainerAdd>(item, node));
    }
    AppendStep(std::make_shared<Timelines::StepFlyingPlatformUpdatePath>(item));
}

} // namespace Cindral::Dungeon::Battle::Tasks
