/*
 * Flies the drone point by point along the prepared path and then acts at the picked node. Execute
 * resolves the node, lets the base pay, queues one move for each path point that differs from the
 * start, and hands CustomBehaviour to EndFlight, which runs it once the drone has arrived. The
 * constructor's path and follow are the whole input; a null follow ends the task before payment.
 */
#include "tasks/attacks/TaskSkillOrbdroneMoveOrTargetExecute.h"

#include "actions/ActionINodeDestroyableRevealLife.h"
#include "actions/ActionINodeSkillableMoveFactory.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/NodeOrbdrone.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "grid/GridPath.h"
#include "helpers/SearchAllConstraints.h"
#include "tasks/buffs/BuffEffectSteps.h"

#include <vector>

namespace Cindral::Dungeon::Attacks::Tasks {

Brasswick::Engine::Routine TaskSkillOrbdroneMoveOrTargetExecute::Execute()
{
    // A pick cleared before validation leaves nothing to fly to: nothing is paid.
    if (!follow) co_return;
    ResolveFollow(follow);
    co_yield TaskSkillOrbdroneExecute::Execute();
    // The base may have ended unpaid, or the drone may have vanished during the payment; no flight
    // begins in either case.
    if (!resolved || !nodeOrbdrone) co_return;
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    float offsetY = 0.0f;
    co_yield BeginFlight(offsetY);
    const std::vector<glm::vec3>* points = gridPath ? gridPath->GetVectorPath() : nullptr;
    // With a null or empty path no move is queued, yet the drone is still attached to the node.
    if (points && !points->empty()) {
        const glm::vec3 start = points->front();
        const float speed = OwnSpeed();
        for (const glm::vec3& point : *points) {
            // The drone is already at the start. With points (0,0,0), (1,0,0), (2,0,0) and offsetY
            // 1.5, the moves go to (1,1.5,0) and (2,1.5,0).
            if (point == start) continue;
            AddAction(std::make_shared<Actions::ActionINodeSkillableMoveFactory>(
                nodeOrbdrone, glm::vec3(point.x, point.y + offsetY, point.z), speed));
        }
    }
    // Made before the yield: this compiler destroys twice a function object made inside a
    // co_yield expression.
    const CustomRoutine atNode = [this] { return CustomBehaviour(); };
    // atNode lives in this coroutine's frame, so it stays valid while EndFlight is suspended.
    co_yield EndFlight(follow, atNode);
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
}

Brasswick::Engine::Routine TaskSkillOrbdroneMoveOrTargetExecute::CustomBehaviour()
{
    co_yield RevealLife();
    // false leaves out the scan sound.
    co_yield Collect(false);
}

Brasswick::Engine::Routine TaskSkillOrbdroneMoveOrTargetExecute::RevealLife()
{
    if (!nodeDestroyable || !Entities::INodePlayerExtensions::IsScannable(dynamic_cast<Entities::INodePlayer*>(nodeDestroyable))) co_return;
    // The effect plays for a dead unit too; the life reveal below is what requires a living one.
    Buffs::Tasks::BuffEffectSteps::PlayEffect(*this, &Brasswick::Libraries::VFXLibrary::genericBuffAdded,
                                              nodeDestroyable->GetCenterPosition());
    if (Config::SearchAllConstraints::NotDead(nodeDestroyable)) {
        AddAction(std::make_shared<Actions::ActionINodeDestroyableRevealLife>(nodeDestroyable, false));
    }
}

} // namespace Cindral::Dungeon::Attacks::Tasks
