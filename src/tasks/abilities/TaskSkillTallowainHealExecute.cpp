/*
 * Plays the prayer, applies the fixed heal it was given, then pays and ends the skill, all in one
 * routine.
 */
#include "tasks/abilities/TaskSkillTallowainHealExecute.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr float kPrayWait = 1.3f;
constexpr float kEndWait = 4.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillTallowainHealExecute::Execute()
{
    // Leaving before the first step means neither the payment nor the skill end below is reached.
    if (!target) co_return;
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Praying));
    AppendStep(AbilitySteps::Wait(kPrayWait));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, target));
    // The amount is the healValue handed over by the aim, so the skill's own values are not read
    // here.
    auto heal = AbilitySteps::HealHit(AbilitySteps::FixedHeal(owner, target, healValue));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::heal, target));
    co_yield AbilitySteps::Repair(*this, target, heal);
    AppendStep(AbilitySteps::Wait(kEndWait));
    // The base execution does the paying, so it must stay ahead of the skill end.
    co_yield TaskINodeSkillableSkillExecute::Execute();
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
