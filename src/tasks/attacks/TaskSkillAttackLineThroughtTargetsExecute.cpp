/*
 * Sends the projectiles of a line attack to one shared end point instead of leaving the
 * destination to the action; the volley itself comes from the base class.
 */
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsExecute.h"

#include "actions/ActionINodeAttack.h"

namespace Cindral::Dungeon::Attacks::Tasks {

TaskSkillAttackLineThroughtTargetsExecute::TaskSkillAttackLineThroughtTargetsExecute() = default;

TaskSkillAttackLineThroughtTargetsExecute::TaskSkillAttackLineThroughtTargetsExecute(Entities::INodeSkillable* owner,
                                                                                     Data::ISkill* skill)
    : TaskSkillAttackProjectilesExecute(owner, skill)
{
}

TaskSkillAttackLineThroughtTargetsExecute::~TaskSkillAttackLineThroughtTargetsExecute() = default;

void TaskSkillAttackLineThroughtTargetsExecute::PrepareAction(Actions::ActionINodeAttack& action)
{
    // The destination starts as (0, 0, 0), so SetDestination has to be called before the execution
    // runs, as the line aim does.
    action.SetCustomDesination(destination);
}

} // namespace Cindral::Dungeon::Attacks::Tasks
