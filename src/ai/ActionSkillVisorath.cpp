/*
 * Runs a new TaskSkillVisorathExecute on the plan's destroyable target once the base class's
 * checks and the plan check pass.
 */
#include "ai/ActionSkillVisorath.h"

#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/TaskSkillVisorathExecute.h"

#include <memory>

namespace Cindral::Dungeon::AI {

void ActionSkillVisorath::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeControllableSkill::LoadFields(fields);
    BindPlan(fields);
}

bool ActionSkillVisorath::IsFailure()
{
    return ActionINodeControllableSkill::IsFailure() || !Plan();
}

Brasswick::Engine::Routine ActionSkillVisorath::Task()
{
    // Plan() is dereferenced without a test because IsFailure runs first and refuses a missing
    // plan.
    return RunTask(std::make_shared<Abilities::Tasks::TaskSkillVisorathExecute>(nodeSkillable.Get(), skill.get(), Plan()->TargetDestroyableInfo()), Name());
}

} // namespace Cindral::Dungeon::AI
