#pragma once

#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The execution of an attack on one target. (The strike itself comes with the attack skills.)
class TaskSkillAttackSingleTargetExecute : public UnitTurn::Tasks::TaskINodeSkillableSkill,
                                           public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillAttack {
public:
    TaskSkillAttackSingleTargetExecute() = default;
    TaskSkillAttackSingleTargetExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkill(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
