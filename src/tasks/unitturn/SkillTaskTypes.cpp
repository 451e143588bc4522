#include "tasks/unitturn/SkillTaskTypes.h"

#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectPrepare.h"
// Unit control layer
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
// Skill bar: the attack aiming kinds
#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"
// Move execution and payment
#include "tasks/unitturn/TaskINodeSkillableSkillMoveExecute.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

const Blackbox::ClassTable<ITaskNodeSkillable>& SkillTaskTypes::Get()
{
    static const auto table =
        Blackbox::ClassTable<ITaskNodeSkillable>::Of<TaskINodeSkillableSkill, TaskINodeSkillableSkillCanticleSelectPrepare,
                                                     TaskINodeSkillableSkillCanticleSelectExecute,
                                                     Attacks::Tasks::TaskSkillAttackSingleTargetExecute,
                                                     // Unit control layer
                                                     TaskINodeSkillableSkillMovePrepare,
                                                     // Skill bar: the attack aiming kinds
                                                     Attacks::Tasks::TaskSkillAttackSingleTargetPrepare,
                                                     Attacks::Tasks::TaskSkillAttackSingleTargetCircleAreaPrepare,
                                                     Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaPrepare,
                                                     Attacks::Tasks::TaskSkillAttackLineThroughtTargetsPrepare,
                                                     Attacks::Tasks::TaskSkillAttackConeAreaTargetsPrepare,
                                                     // Move execution and payment
                                                     TaskINodeSkillableSkillMoveExecute>("SkillTaskTypes");
    return table;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
