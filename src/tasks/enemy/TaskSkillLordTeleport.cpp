/*
 * Centres the camera on the owner and blinks it to the task's destination, then yields the base
 * task last. Without an owner the move is skipped, but the base task is still yielded.
 */
#include "tasks/enemy/TaskSkillLordTeleport.h"

#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/enemy/LordBlinkTeleport.h"

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr float kCameraTolerance = 2.0f;
}

Brasswick::Engine::Routine TaskSkillLordTeleport::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    Entities::INodeSkillable* owner = item;
    if (owner) {
        AppendStep(AbilitySteps::CameraCentre(owner->GetCenterPosition(), kCameraTolerance));
        const glm::vec3 target = destination;
        co_yield LordBlinkTeleport::Run(*this, owner, target, true);
    }
    // Paid once the arrival is on the timeline.
    co_yield TaskINodeSkillableSkillExecute::Execute();
}

} // namespace Cindral::Dungeon::Enemy::Tasks
