/*
 * Moves the owner through the shared blink routine with its own pair of effects, then runs the
 * base skill execution. Without an owner the move is skipped, but the base execution still runs.
 */
#include "tasks/enemy/TaskSkillLordVelkhorTeleport.h"

#include "entities/INodeSkillable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/enemy/LordBlinkTeleport.h"

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr float kCameraTolerance = 2.0f;
}

Brasswick::Engine::Routine TaskSkillLordVelkhorTeleport::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    using Brasswick::Libraries::VFXLibrary;
    Entities::INodeSkillable* owner = item;
    if (owner) {
        AppendStep(AbilitySteps::CameraCentre(owner->GetCenterPosition(), kCameraTolerance));
        // Copied to a local, so a SetDestination made while the blink runs does not change this
        // move's target.
        const glm::vec3 target = destination;
        const LordBlinkTeleport::Effect begin = &VFXLibrary::velkhorTeleportBegin;
        const LordBlinkTeleport::Effect end = &VFXLibrary::velkhorTeleportEnd;
        co_yield LordBlinkTeleport::Run(*this, owner, target, false, begin, end);
    }
    // Paid once the arrival is on the timeline.
    co_yield TaskINodeSkillableSkillExecute::Execute();
}

} // namespace Cindral::Dungeon::Enemy::Tasks
