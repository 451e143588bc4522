/*
 * Writes a whole blink onto the caller's task in two halves around a teleport and a state refresh.
 * The same shifting step serves both ways, with target 0 to vanish and target 1 to return. The
 * task is held by reference across the refresh, so it must outlive the routine.
 */
#include "tasks/enemy/LordBlinkTeleport.h"

#include "actions/ActionINodeTeleport.h"
#include "blackbox/Task.h"
#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "timelines/StepNodeVexilsBlinkShifting.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
// Shared by both shifts and the wait after the first, so the pause before the teleport follows any
// change to the dissolve.
constexpr float kBlinkDuration = 0.4f;
constexpr float kArrivalWait = 1.4f;
constexpr float kCameraTolerance = 2.0f;
} // namespace

Brasswick::Engine::Routine LordBlinkTeleport::Run(Blackbox::Tasks::Task& task, Entities::INodeSkillable* lord, glm::vec3 destination,
                                                  bool sound, Effect begin, Effect end)
{
    using Abilities::Tasks::AbilitySteps;
    if (!lord) co_return;
    if (begin) task.AppendStep(AbilitySteps::EffectAtCentre(begin, lord));
    task.AppendStep(std::make_shared<Timelines::StepNodeVexilsBlinkShifting>(lord, kBlinkDuration, 0.0f, sound));
    task.AppendStep(AbilitySteps::Wait(kBlinkDuration));

    task.AddAction(std::make_shared<Actions::ActionINodeTeleport>(lord, destination, true));
    std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(lord, true, true);
    co_yield task.Execute(std::move(refresh));

    // The centre is read only now, after the teleport and refresh; read earlier, it would give the
    // place the lord left.
    task.AppendStep(AbilitySteps::CameraCentre(lord->GetCenterPosition(), kCameraTolerance));
    task.AppendStep(std::make_shared<Timelines::StepNodeVexilsBlinkShifting>(lord, kBlinkDuration, 1.0f, sound));
    if (end) task.AppendStep(AbilitySteps::EffectAtCentre(end, lord));
    task.AppendStep(AbilitySteps::Wait(kArrivalWait));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
