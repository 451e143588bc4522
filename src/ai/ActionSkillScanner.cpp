/*
 * Runs a new TaskSkillStudyOfPainExecute on the plan's collectable target once the base class's
 * checks and the plan check pass.
 */
#include "ai/ActionSkillScanner.h"

#include "grid/TargetAction.h"
#include "grid/TargetTacticalPointCollectableInfo.h"
#include "tasks/abilities/TaskSkillStudyOfPainExecute.h"

#include <memory>

namespace Cindral::Dungeon::AI {

void ActionSkillScanner::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeControllableSkill::LoadFields(fields);
    BindPlan(fields);
}

bool ActionSkillScanner::IsFailure()
{
    return ActionINodeControllableSkill::IsFailure() || !Plan();
}

Brasswick::Engine::Routine ActionSkillScanner::Task()
{
    // Plan() is dereferenced without a test because IsFailure runs first and refuses a missing
    // plan.
    return RunTask(std::make_shared<Abilities::Tasks::TaskSkillStudyOfPainExecute>(nodeSkillable.Get(), skill.get(), Plan()->TargetCollectableInfo()), Name());
}

} // namespace Cindral::Dungeon::AI
