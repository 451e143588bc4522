/*
 * Sends a platform to the end of a path, first in state and then on screen. ManageGameEffects
 * applies the path, the move, the cell refresh and the shift of the carried nodes, and ManageSteps
 * queues a start step, the flight and a stop step. Both ask CanFly first. The end handler belongs
 * to the steps alone.
 */
#include "actions/ActionFlyingPlatformActivate.h"

#include "blackbox/StepGameObjectTranslate.h"
#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"
#include "entities/FlyingPlatformPath.h"
#include "entities/Node.h"
#include "gameeffects/GameEffectFlyingPlatformMove.h"
#include "gameeffects/GameEffectFlyingPlatformSetPath.h"
#include "gameeffects/GameEffectINodeChangePosition.h"
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"
#include "platform/tweens/Ease.h"
#include "timelines/StepFlyingPlatformMoveStart.h"
#include "timelines/StepFlyingPlatformMoveStop.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

using namespace Blackbox::GameEffects;

ActionFlyingPlatformActivate::ActionFlyingPlatformActivate(Entities::FlyingPlatform* platform,
                                                           std::shared_ptr<Entities::FlyingPlatformPath> path,
                                                           std::function<void()> onPlatformMoveEnded)
    : ActionItem(platform), path(std::move(path)), onPlatformMoveEnded(std::move(onPlatformMoveEnded))
{
}

bool ActionFlyingPlatformActivate::CanFly() const
{
    // A null platform gives a null record and so ends as false. The record's first path needs
    // points too, because the cell refresh measures its offset from the first of them.
    const auto& record = item ? item->GetFlyingPlatformData() : nullptr;
    const auto first = record ? record->GetFirstPath() : nullptr;
    return path && !path->points.empty() && first && !first->points.empty();
}

void ActionFlyingPlatformActivate::ManageGameEffects()
{
    if (!CanFly()) return;
    // Read before any effect runs, so that the shift of the nodes is measured from where the
    // platform stood.
    const glm::vec3 from = item->GetPosition();
    Apply(std::make_shared<GameEffectFlyingPlatformSetPath>(item, path));
    const glm::vec3 to = path->GetLastPoint();
    Apply(std::make_shared<GameEffectFlyingPlatformMove>(item, to));
    // The cells are offset from the start of the first path, not from the present position. With
    // that start at (0, 0, 0), the platform at (10, 0, 0) and the goal at (10, 0, 6), the cells
    // get (10, 0, 6) and the nodes below a shift of (0, 0, 6).
    Apply(std::make_shared<GameEffectIPlatformRefreshGridNode>(item, to - item->GetFlyingPlatformData()->GetFirstPath()->GetFirstPoint()));
    const glm::vec3 shift = to - from;
    for (Entities::Node* node : item->GetNodes()) {
        if (node) Apply(std::make_shared<GameEffectINodeChangePosition>(node, node->GetPosition() + shift));
    }
}

void ActionFlyingPlatformActivate::ManageSteps()
{
    if (!CanFly()) {
        // Nothing flies, so nothing is left to wait for.
        if (onPlatformMoveEnded) onPlatformMoveEnded();
        return;
    }
    AppendStep(std::make_shared<Timelines::StepFlyingPlatformMoveStart>(item));
    auto flight = std::make_shared<Blackbox::Steps::StepGameObjectTranslate>(item->GetGameObject(), path->points, SPEED, true,
                                                                             Brasswick::Engine::Ease::Linear);
    // Tied to the flight and not to the stop step, which is still behind it in the queue.
    if (onPlatformMoveEnded) flight->SetStepEnded(onPlatformMoveEnded);
    AppendStep(flight);
    AppendStep(std::make_shared<Timelines::StepFlyingPlatformMoveStop>(item));
}

} // namespace Cindral::Dungeon::Actions
