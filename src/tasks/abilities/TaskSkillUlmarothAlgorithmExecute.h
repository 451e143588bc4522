#pragma once

#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The robot protocol reset, run by its single-target aim on the chosen unit: paid first, then
// a battle robot's protocol skills are ready again this turn (cooldown and uses in the turn
// back to 0) while the camera comes to the owner, which interacts. Any other unit gets nothing
// and the use is paid all the same. The aim ends the skill.
class TaskSkillUlmarothAlgorithmExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute,
                                          public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillAttack,
                                          public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable {
public:
    TaskSkillUlmarothAlgorithmExecute();
    TaskSkillUlmarothAlgorithmExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillUlmarothAlgorithmExecute() override;

    // The kind of attack is not kept: the reset always pays as an ordinary use.
    void SetAttackType(TASK_ATTACK_TYPE) override {}
    TASK_ATTACK_TYPE GetAttackType() const override { return TASK_ATTACK_TYPE::NONE; }
    bool CanExecute() const override { return true; }
    void AddTargetInfo(std::shared_ptr<Grids::TargetDestroyableInfo> targetInfo) override;
    const std::shared_ptr<Grids::TargetDestroyableInfo>& GetTarget() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    void ResetProtocols();

    std::shared_ptr<Grids::TargetDestroyableInfo> target;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
