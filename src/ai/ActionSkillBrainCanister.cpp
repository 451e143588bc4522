/*
 * Runs the skill's dedicated task on the plan's destroyable target. IsFailure asks for a plan but
 * not for a target in it, so the task may be given an empty target. Task relies on that check when
 * it dereferences Plan().
 */
#include "ai/ActionSkillBrainCanister.h"

#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/TaskSkillOptimizationOfBattlefiedExecute.h"

#include <memory>

namespace Cindral::Dungeon::AI {

void ActionSkillBrainCanister::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeControllableSkill::LoadFields(fields);
    BindPlan(fields);
}

bool ActionSkillBrainCanister::IsFailure()
{
    return ActionINodeControllableSkill::IsFailure() || !Plan();
}

Brasswick::Engine::Routine ActionSkillBrainCanister::Task()
{
    return RunTask(std::make_shared<Abilities::Tasks::TaskSkillOptimizationOfBattlefiedExecute>(nodeSkillable.Get(), skill.get(), Plan()->TargetDestroyableInfo()), Name());
}

} // namespace Cindral::Dungeon::AI
