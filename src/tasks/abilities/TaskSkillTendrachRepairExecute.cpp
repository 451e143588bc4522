/*
 * Pays, turns the two units to each other, plays the arm and then applies the heal. The fixed
 * waits between the steps pace the scene, since no animation event is awaited here.
 */
#include "tasks/abilities/TaskSkillTendrachRepairExecute.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepNodeCleanTriggerEvents.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr const char* kSound = "event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_FORGEWRIGHT_Tendrach";
constexpr float kTurnWait = 0.5f;
constexpr float kArmWait = 1.0f;
constexpr float kEndWait = 3.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillTendrachRepairExecute::Execute()
{
    Entities::INodeDestroyable* healed = target ? target->GetTarget() : nullptr;
    // Both tests come before the base execution, so a missing target or owner costs nothing.
    if (!healed || !item) co_return;
    Entities::INodeSkillable* owner = item;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    AppendStep(AbilitySteps::LookAt(owner, healed->GetCenterPosition(), false, true));
    AppendStep(AbilitySteps::LookAt(healed, owner->GetCenterPosition(), true, true));
    AppendStep(AbilitySteps::Wait(kTurnWait));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Attack_Tendrach));
    AppendStep(AbilitySteps::Sound(kSound, owner));
    // Holds back the effect and the heal while the arm's animation plays; the earlier 0.5 wait
    // leaves time for the turn.
    AppendStep(AbilitySteps::Wait(kArmWait));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::heal, healed));
    // The heal is built from the target info, which carries the rule's values, not from a number
    // fixed by the aim.
    co_yield AbilitySteps::Repair(*this, healed, AbilitySteps::HealHit(target));
    AppendStep(AbilitySteps::Wait(kEndWait));
    // Only the owner was given a trigger in this routine, so only its events are cleaned.
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(owner->Get()));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
