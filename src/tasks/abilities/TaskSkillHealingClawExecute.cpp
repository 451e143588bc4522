/*
 * Plays one heal on a target chosen beforehand. The base Execute runs first, then the turns,
 * animation triggers and effects are queued as steps with waits between them, and the hit built
 * from the target goes to AbilitySteps::Repair.
 */
#include "tasks/abilities/TaskSkillHealingClawExecute.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/AbilitySteps.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr float kTurnWait = 0.5f;
constexpr float kRepairWait = 1.5f;
constexpr float kSparksHeight = 1.1f;
constexpr float kEndWait = 4.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillHealingClawExecute::Execute()
{
    Entities::INodeDestroyable* healed = target ? target->GetTarget() : nullptr;
    // Stands before the base Execute, so a missing owner, or target info that holds no unit, also
    // costs nothing.
    if (!healed || !item) co_return;
    Entities::INodeSkillable* owner = item;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    AppendStep(AbilitySteps::LookAt(owner, healed->GetCenterPosition(), false, true));
    AppendStep(AbilitySteps::LookAt(healed, owner->GetCenterPosition(), true, true));
    AppendStep(AbilitySteps::Wait(kTurnWait));
    auto heal = AbilitySteps::HealHit(target);
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Repair));
    AppendStep(AbilitySteps::Wait(kRepairWait));
    // A claw used on oneself plays only the owner's repair.
    if (owner->Get() != healed->Get()) AppendStep(AbilitySteps::Trigger(healed, TRIGGER::Repaired));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::heal, healed));
    // The point is worked out when the step is queued: a centre at height 1.0 puts the sparks at
    // 2.1.
    AppendStep(AbilitySteps::EffectAt(&Lib::repairSparks, healed->GetCenterPosition() + glm::vec3(0.0f, kSparksHeight, 0.0f)));
    co_yield AbilitySteps::Repair(*this, healed, heal);
    AppendStep(AbilitySteps::Wait(kEndWait));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
