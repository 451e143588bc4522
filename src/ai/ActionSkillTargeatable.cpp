/*
 * Takes the attack execution from the skill's task behaviour, gives it the plan's destroyable
 * target and runs it.
 */
#include "ai/ActionSkillTargeatable.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTask.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"

namespace Cindral::Dungeon::AI {

void ActionSkillTargeatable::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeControllableSkill::LoadFields(fields);
    BindPlan(fields);
}

bool ActionSkillTargeatable::IsFailure()
{
    if (ActionINodeControllableSkill::IsFailure()) return true;
    const auto plan = Plan();
    // Task dereferences the plan and passes its target on without a test, so both are required
    // here.
    return !plan || !plan->TargetDestroyableInfo();
}

Brasswick::Engine::Routine ActionSkillTargeatable::Task()
{
    const auto* tasks = skill->GetBehaviourTask();
    auto attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
    // The target is added only when the attack has the targeting interface. Any other attack runs
    // without it, and a null attack casts to null and reaches RunTask, which runs nothing.
    if (auto* targeted = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(attack.get())) {
        targeted->AddTargetInfo(Plan()->TargetDestroyableInfo());
    }
    return RunTask(attack, Name());
}

} // namespace Cindral::Dungeon::AI
