/*
 * Completes the cone aim for attacks that need the aimed point as well as the targets. The base
 * class's GetTask fills an execution with targets and then calls the override here, which passes
 * on the last aimed point.
 */
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepPrepare.h"

#include "platform/core/Log.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

TaskSkillAttackConeAreaTargetSweepPrepare::TaskSkillAttackConeAreaTargetSweepPrepare() = default;

TaskSkillAttackConeAreaTargetSweepPrepare::TaskSkillAttackConeAreaTargetSweepPrepare(Entities::INodeSkillable* owner,
                                                                                     Data::ISkill* skill)
    : TaskSkillAttackConeAreaTargetsPrepare(owner, skill)
{
}

void TaskSkillAttackConeAreaTargetSweepPrepare::AddAdditionnalInfo(UnitTurn::Tasks::ITaskNodeSkillableSkillAttack& task)
{
    auto* sweep = dynamic_cast<TaskSkillAttackConeAreaTargetSweepExecute*>(&task);
    // The pointer form of the cast gives null on a mismatch instead of throwing. GetTask still
    // returns the execution with its targets, without a point.
    if (!sweep) {
        Brasswick::Engine::Log::Error("Skill \"" + SkillName(GetSkill()) +
                                      "\": its attack template is not a sweep execution; the aimed point is not handed");
        return;
    }
    sweep->SetTargetPoint(GetTargetPosition());
}

} // namespace Cindral::Dungeon::Attacks::Tasks
