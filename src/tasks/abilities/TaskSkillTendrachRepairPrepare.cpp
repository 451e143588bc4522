#include "tasks/abilities/TaskSkillTendrachRepairPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "tasks/abilities/AbilityHealAim.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "tasks/abilities/TaskSkillTendrachRepairExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

Brasswick::Engine::Routine TaskSkillTendrachRepairPrepare::Initialize()
{
    co_yield TaskSkillAttackSingleTargetPrepare::Initialize();
    AbilityHealAim::CheckValue(GetSkill(), targetDamageValue);
}

Brasswick::Engine::Color TaskSkillTendrachRepairPrepare::GetGridNodeRadiusColor() const
{
    return AbilityHealAim::RadiusColor();
}

std::string TaskSkillTendrachRepairPrepare::GetAimMaterial() const
{
    return AbilityHealAim::AimMaterial();
}

void TaskSkillTendrachRepairPrepare::TextInfoDisplay(Entities::INodeDestroyable* node)
{
    if (auto text = AbilityHealAim::Preview(node, targetDamageValue)) AppendStep(text);
}

// Everything is taken before the first wait: once the heal starts, the task manager drops
// this aim and the routine goes on without it.
Brasswick::Engine::Routine TaskSkillTendrachRepairPrepare::Use()
{
    auto execution = std::make_shared<TaskSkillTendrachRepairExecute>(GetNodeSkillable(), GetSkill(), targetDestroyableInfo);
    auto end = TaskSkillAttackSingleTargetPrepare::Use();
    co_yield Blackbox::BlackboxManager::Execute(execution);
    co_yield std::move(end);
}

} // namespace Cindral::Dungeon::Abilities::Tasks
