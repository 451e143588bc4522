#include "tasks/unitturn/SkillTaskTypes.h"

#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectPrepare.h"
// Unit control layer
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

const Blackbox::ClassTable<ITaskNodeSkillable>& SkillTaskTypes::Get()
{
    static const auto table =
        Blackbox::ClassTable<ITaskNodeSkillable>::Of<TaskINodeSkillableSkill, TaskINodeSkillableSkillCanticleSelectPrepare,
                                                     TaskINodeSkillableSkillCanticleSelectExecute,
                                                     Attacks::Tasks::TaskSkillAttackSingleTargetExecute,
                                                     // Unit control layer
                                                     TaskINodeSkillableSkillMovePrepare>("SkillTaskTypes");
    return table;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
