#include "tasks/abilities/TaskSkillOptimizationOfBattlefiedPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "tasks/abilities/AbilityHealAim.h"
#include "tasks/abilities/TaskSkillOptimizationOfBattlefiedExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

Brasswick::Engine::Color TaskSkillOptimizationOfBattlefiedPrepare::GetGridNodeRadiusColor() const
{
    return AbilityHealAim::RadiusColor();
}

std::string TaskSkillOptimizationOfBattlefiedPrepare::GetAimMaterial() const
{
    return AbilityHealAim::AimMaterial();
}

// Everything is taken before the first wait: once the execution starts, the task manager drops
// this aim and the routine goes on without it.
Brasswick::Engine::Routine TaskSkillOptimizationOfBattlefiedPrepare::Use()
{
    auto execution = std::make_shared<TaskSkillOptimizationOfBattlefiedExecute>(GetNodeSkillable(), GetSkill(), targetDestroyableInfo);
    auto end = TaskSkillAttackSingleTargetPrepare::Use();
    co_yield Blackbox::BlackboxManager::Execute(execution);
    co_yield std::move(end);
}

} // namespace Cindral::Dungeon::Abilities::Tasks
