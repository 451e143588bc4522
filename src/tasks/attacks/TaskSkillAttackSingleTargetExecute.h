#pragma once

#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Attacks::Tasks {

// The execution of an attack on one target. Here: it keeps the targets it is given and notes
// its run ("TaskSkillAttackSingleTargetExecute <owner> <skill> <attack type> <targets...>"); the strike
// itself comes with the attack skills.
class TaskSkillAttackSingleTargetExecute : public UnitTurn::Tasks::TaskINodeSkillableSkill,
                                           public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillAttack,
                                           public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable {
public:
    using TargetInfoPtr = std::shared_ptr<Grids::TargetDestroyableInfo>;

    TaskSkillAttackSingleTargetExecute() = default;
    TaskSkillAttackSingleTargetExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkill(owner, skill)
    {
    }

    void SetAttackType(TASK_ATTACK_TYPE type) override { attackType = type; }
    TASK_ATTACK_TYPE GetAttackType() const override { return attackType; }
    // Holds no targets yet: nothing to refuse until the strike comes.
    bool CanExecute() const override { return true; }
    void AddTargetInfo(TargetInfoPtr targetInfo) override;
    const std::vector<TargetInfoPtr>& GetTargetInfos() const { return targetInfos; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    TASK_ATTACK_TYPE attackType = TASK_ATTACK_TYPE::NORMAL;
    std::vector<TargetInfoPtr> targetInfos;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
