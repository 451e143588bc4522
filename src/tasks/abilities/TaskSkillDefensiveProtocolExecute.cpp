/*
 * Runs the skill's base execution, then queues the owner's animation, effect and gain text before
 * ending the skill.
 */
#include "tasks/abilities/TaskSkillDefensiveProtocolExecute.h"

#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/ArmorGainText.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr float kUntilHidden = -1.0f;
constexpr float kRepairedWait = 0.5f;
constexpr float kEndWait = 3.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillDefensiveProtocolExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    // Comes first because the payment and the owner buffs are handled there; what follows only
    // shows the result and ends the skill.
    co_yield TaskINodeSkillableSkillExecute::Execute();
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Repaired));
    AppendStep(AbilitySteps::Wait(kRepairedWait));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, owner));
    // The gains are read from the skill, not measured on the owner, so the text does not depend on
    // the buffs already applied.
    AppendStep(ArmorGainText::Read(skill).Text(owner, kUntilHidden));
    AppendStep(AbilitySteps::Wait(kEndWait));
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
