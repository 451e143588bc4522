#include "tasks/abilities/TaskSkillVisorathPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "tasks/abilities/AbilityHealAim.h"
#include "tasks/abilities/TaskSkillVisorathExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

Brasswick::Engine::Color TaskSkillVisorathPrepare::GetGridNodeRadiusColor() const
{
    return AbilityHealAim::RadiusColor();
}

std::string TaskSkillVisorathPrepare::GetAimMaterial() const
{
    return AbilityHealAim::AimMaterial();
}

// Everything is taken before the first wait: once the execution starts, the task manager drops
// this aim and the routine goes on without it.
Brasswick::Engine::Routine TaskSkillVisorathPrepare::Use()
{
    auto execution = std::make_shared<TaskSkillVisorathExecute>(GetNodeSkillable(), GetSkill(), targetDestroyableInfo);
    auto end = TaskSkillAttackSingleTargetPrepare::Use();
    co_yield Blackbox::BlackboxManager::Execute(execution);
    co_yield std::move(end);
}

} // namespace Cindral::Dungeon::Abilities::Tasks
