#include "tasks/abilities/TaskSkillHealingClawPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "tasks/abilities/AbilityHealAim.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "tasks/abilities/TaskSkillHealingClawExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

Brasswick::Engine::Routine TaskSkillHealingClawPrepare::Initialize()
{
    co_yield TaskSkillAttackSingleTargetPrepare::Initialize();
    AbilityHealAim::CheckValue(GetSkill(), targetDamageValue);
}

Brasswick::Engine::Color TaskSkillHealingClawPrepare::GetGridNodeRadiusColor() const
{
    return AbilityHealAim::RadiusColor();
}

std::string TaskSkillHealingClawPrepare::GetAimMaterial() const
{
    return AbilityHealAim::AimMaterial();
}

void TaskSkillHealingClawPrepare::TextInfoDisplay(Entities::INodeDestroyable* node)
{
    if (auto text = AbilityHealAim::Preview(node, targetDamageValue)) AppendStep(text);
}

// Everything is taken before the first wait: once the heal starts, the task manager drops
// this aim and the routine goes on without it.
Brasswick::Engine::Routine TaskSkillHealingClawPrepare::Use()
{
    auto execution = std::make_shared<TaskSkillHealingClawExecute>(GetNodeSkillable(), GetSkill(), targetDestroyableInfo);
    auto end = TaskSkillAttackSingleTargetPrepare::Use();
    co_yield Blackbox::BlackboxManager::Execute(execution);
    co_yield std::move(end);
}

} // namespace Cindral::Dungeon::Abilities::Tasks
