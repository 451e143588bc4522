#pragma once

#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>

namespace Cindral::Dungeon::Abilities::Tasks {

// The Tendrach repair on the unit the aim found: paid first, then the two turn toward each
// other, the manipulator arm works and the heal of the rule's values lands. It may also stand as
// a skill's attack execution: it is always allowed, counts the use whatever attack kind it is
// told, and keeps the last target handed to it. Without a target it ends at once, unpaid.
class TaskSkillTendrachRepairExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute,
                                       public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillAttack,
                                       public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable {
public:
    TaskSkillTendrachRepairExecute() = default;
    TaskSkillTendrachRepairExecute(Entities::INodeSkillable* owner, Data::ISkill* skill,
                                   std::shared_ptr<Grids::TargetDestroyableInfo> target)
        : TaskINodeSkillableSkillExecute(owner, skill),
          target(std::move(target))
    {
    }

    void SetAttackType(TASK_ATTACK_TYPE /*attackType*/) override {}
    TASK_ATTACK_TYPE GetAttackType() const override { return TASK_ATTACK_TYPE::NONE; }
    bool CanExecute() const override { return true; }
    void AddTargetInfo(std::shared_ptr<Grids::TargetDestroyableInfo> targetInfo) override { target = std::move(targetInfo); }

    const std::shared_ptr<Grids::TargetDestroyableInfo>& GetTarget() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Grids::TargetDestroyableInfo> target;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
