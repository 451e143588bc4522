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

    void SetAttackType(TASK_ATTACK_TYPE type) override { attackType = type; }
    TASK_ATTACK_TYPE GetAttackType() const override { return attackType; }
    // Holds no targets yet: nothing to refuse until the strike comes.
    bool CanExecute() const override { return true; }

private:
    TASK_ATTACK_TYPE attackType = TASK_ATTACK_TYPE::NORMAL;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
