/*
 * Pays for the skill, plays the owner's gesture with a line to the protected unit, and lets
 * ProtectionBinding place the buffs before a closing wait.
 */
#include "tasks/abilities/TaskSkillDefensiveMatrixExecute.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/ProtectionBinding.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr float kEndWait = 2.5f;
} // namespace

Brasswick::Engine::Routine TaskSkillDefensiveMatrixExecute::Execute()
{
    Entities::INodeDestroyable* unit = target ? target->GetTarget() : nullptr;
    // Covers both a missing target info and an info that holds no unit, before anything is paid or
    // shown.
    if (!unit || !item) co_return;
    Entities::INodeSkillable* owner = item;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Interract));
    AppendStep(ProtectionBinding::Line(owner, unit));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, owner));
    // Bind needs this argument, but its value is not used here afterwards.
    float dodge = 0.0f;
    co_yield ProtectionBinding::Bind(*this, dynamic_cast<Entities::INodeSkillable*>(unit), dodge);
    AppendStep(AbilitySteps::Wait(kEndWait));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
