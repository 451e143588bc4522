/*
 * Takes the skill's execution, adds the plan's collectable target and runs it. FreshExecution does
 * the lookup and the cast for both the pre-check and the run.
 */
#include "ai/ActionSkillTargetCollectable.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTask.h"
#include "grid/TargetAction.h"
#include "grid/TargetTacticalPointCollectableInfo.h"
#include "tasks/enemy/ITaskNodeSkillableSkillTargetCollectable.h"
#include "tasks/unitturn/ITaskNodeSkillableExecute.h"

#include <memory>

namespace Cindral::Dungeon::AI {

namespace {
// Gives null when the skill has no task behaviour, when that has no execution, or when the
// execution lacks the collectable interface.
std::shared_ptr<Enemy::Tasks::ITaskNodeSkillableSkillTargetCollectable> FreshExecution(const Data::ISkill& skill)
{
    const auto* tasks = skill.GetBehaviourTask();
    return std::dynamic_pointer_cast<Enemy::Tasks::ITaskNodeSkillableSkillTargetCollectable>(
        tasks ? tasks->GetTaskExecute() : nullptr);
}
} // namespace

void ActionSkillTargetCollectable::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeControllableSkill::LoadFields(fields);
    BindPlan(fields);
}

bool ActionSkillTargetCollectable::IsFailure()
{
    // The order matters: the skill is dereferenced only after the base check has passed. The
    // execution obtained here just answers the check and is dropped; Task asks for its own.
    return ActionINodeControllableSkill::IsFailure() || !Plan() || !FreshExecution(*skill);
}

Brasswick::Engine::Routine ActionSkillTargetCollectable::Task()
{
    auto execution = FreshExecution(*skill);
    if (execution) execution->AddTargetInfo(Plan()->TargetCollectableInfo());
    return RunTask(execution, Name());
}

} // namespace Cindral::Dungeon::AI
