/*
 * Attacks the destroyable target of the plan. IsFailure builds a trial task and asks whether it
 * can execute, then Task builds the one that runs. Both go through the virtual GetTask, so an
 * override changes the check and the run together.
 */
#include "ai/ActionSkillAttack.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"

namespace Cindral::Dungeon::AI {

void ActionSkillAttack::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeControllableSkill::LoadFields(fields);
    BindPlan(fields);
}

bool ActionSkillAttack::MissesPlanTargets() const
{
    const auto plan = Plan();
    return !plan || !plan->TargetDestroyableInfo();
}

bool ActionSkillAttack::IsFailure()
{
    // The plan must be tested before GetTask, which reads the plan's target without a null test.
    if (ActionINodeControllableSkill::IsFailure() || MissesPlanTargets()) return true;
    const AttackTask check = GetTask();
    return !check || !check->CanExecute();
}

Brasswick::Engine::Routine ActionSkillAttack::Task()
{
    if (const auto target = Plan()->TargetDestroyableInfo()) {
        const auto targeting = skill->Get<Data::SkillBehaviourTarget>();
        // The rule is set before GetTask builds the task that runs; a skill without target
        // behaviour sets null.
        target->SetResearcher(targeting ? targeting->GetDefaultInfo() : nullptr);
    }
    return RunTask(GetTask(), Name());
}

ActionSkillAttack::AttackTask ActionSkillAttack::GetTask()
{
    const auto* tasks = skill ? skill->GetBehaviourTask() : nullptr;
    AttackTask attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
    if (!attack) return nullptr;
    // Executions that take no destroyable target are returned without one.
    if (auto* targeted = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(attack.get())) {
        targeted->AddTargetInfo(Plan()->TargetDestroyableInfo());
    }
    return attack;
}

} // namespace Cindral::Dungeon::AI
