/*
 * Runs the healing claw task with the plan's destroyable target. As IsFailure only demands that a
 * plan exists, the target passed on may be empty. The same check lets Task dereference Plan()
 * directly.
 */
#include "ai/ActionSkillMendrixClaw.h"

#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/TaskSkillHealingClawExecute.h"

#include <memory>

namespace Cindral::Dungeon::AI {

void ActionSkillMendrixClaw::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeControllableSkill::LoadFields(fields);
    BindPlan(fields);
}

bool ActionSkillMendrixClaw::IsFailure()
{
    return ActionINodeControllableSkill::IsFailure() || !Plan();
}

Brasswick::Engine::Routine ActionSkillMendrixClaw::Task()
{
    return RunTask(std::make_shared<Abilities::Tasks::TaskSkillHealingClawExecute>(nodeSkillable.Get(), skill.get(), Plan()->TargetDestroyableInfo()), Name());
}

} // namespace Cindral::Dungeon::AI
