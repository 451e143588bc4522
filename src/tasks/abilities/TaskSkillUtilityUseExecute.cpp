/*
 * Appends the prayer, the sound and the buff effect with their waits, then yields to the base
 * execution for the payment and lastly runs a separate task that ends the skill. A derived class
 * supplies the sound through UseSound.
 */
#include "tasks/abilities/TaskSkillUtilityUseExecute.h"

#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr float kPrayWait = 1.3f;
constexpr float kEndWait = 0.5f;
} // namespace

Brasswick::Engine::Routine TaskSkillUtilityUseExecute::Execute()
{
    // Owner and skill are read before the first yield, so the end task is built from these locals
    // and not from the task's state after the payment.
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Praying));
    AppendStep(AbilitySteps::Wait(kPrayWait));
    AppendStep(AbilitySteps::Sound(UseSound(), owner));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, owner));
    AppendStep(AbilitySteps::Wait(kEndWait));
    co_yield TaskINodeSkillableSkillExecute::Execute();
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
