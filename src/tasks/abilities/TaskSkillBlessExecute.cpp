/*
 * Blesses one chosen unit: the base execution runs, the owner turns and prays, and then the buffs
 * are given before the skill ends. The target is fixed at construction and is not checked against
 * the skill's reach again here.
 */
#include "tasks/abilities/TaskSkillBlessExecute.h"

#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilityBuffs.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr float kPrayWait = 1.4f;
constexpr float kEndWait = 0.5f;
} // namespace

Brasswick::Engine::Routine TaskSkillBlessExecute::Execute()
{
    // Must stay ahead of the base execution, so that a missing target costs nothing, and ahead of
    // the reads of the target's position below.
    if (!target) co_return;
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    co_yield TaskINodeSkillableSkillExecute::Execute();
    AppendStep(AbilitySteps::LookAt(owner, target->GetCenterPosition(), false, false));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Praying));
    AppendStep(AbilitySteps::Wait(kPrayWait));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::prayerUsed, target));
    // The cast crosses from the controllable to the buffable interface and yields null for a unit
    // that does not implement the latter.
    co_yield AbilityBuffs::GiveTargetBuffs(*this, dynamic_cast<Entities::INodeBuffable*>(target), skill);
    AppendStep(AbilitySteps::Wait(kEndWait));
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
