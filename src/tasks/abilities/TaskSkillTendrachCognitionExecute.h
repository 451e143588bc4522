#pragma once

#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>

namespace Cindral::Dungeon::Abilities::Tasks {

// The tentacle strike that draws cognition: paid first, the owner turns to the struck unit and
// lashes it, and one draw in each of the rule's values, summed, goes to the gauge (which takes
// at most its room) while the text shows the drawn sum. A dead unit still gives its points. It
// stands as the skill's attack execution: always allowed, counted and paid whatever attack kind
// it is told; the aim's attack ends the skill. Without a target it ends at once, unpaid.
class TaskSkillTendrachCognitionExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute,
                                          public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillAttack,
                                          public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable {
public:
    TaskSkillTendrachCognitionExecute() = default;
    TaskSkillTendrachCognitionExecute(Entities::INodeSkillable* owner, Data::ISkill* skill,
                                      std::shared_ptr<Grids::TargetDestroyableInfo> target)
        : TaskINodeSkillableSkillExecute(owner, skill),
          targetInfo(std::move(target))
    {
    }

    void SetAttackType(TASK_ATTACK_TYPE /*attackType*/) override {}
    TASK_ATTACK_TYPE GetAttackType() const override { return TASK_ATTACK_TYPE::NONE; }
    bool CanExecute() const override { return true; }
    void AddTargetInfo(std::shared_ptr<Grids::TargetDestroyableInfo> info) override { targetInfo = std::move(info); }

    const std::shared_ptr<Grids::TargetDestroyableInfo>& GetTarget() const { return targetInfo; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Grids::TargetDestroyableInfo> targetInfo;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
