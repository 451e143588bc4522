#pragma once

#include "blackbox/TaskConfig.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The swarm's repair of one unit by the skill's heal values, each pool held to what it lacks.
// Started by the attack node: it answers NONE to any attack kind, so it is always paid (first),
// and can always execute.
class TaskSkillMitesHealExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute,
                                  public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillAttack,
                                  public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable {
public:
    using TASK_ATTACK_TYPE = Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE;

    static constexpr float END_WAIT = 2.0f;

    TaskSkillMitesHealExecute() = default;
    TaskSkillMitesHealExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    void SetAttackType(TASK_ATTACK_TYPE) override {}
    TASK_ATTACK_TYPE GetAttackType() const override { return TASK_ATTACK_TYPE::NONE; }
    bool CanExecute() const override { return true; }
    // A later target replaces an earlier one.
    void AddTargetInfo(std::shared_ptr<Grids::TargetDestroyableInfo> value) override { target = std::move(value); }
    const std::shared_ptr<Grids::TargetDestroyableInfo>& GetTargetInfo() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Grids::TargetDestroyableInfo> target;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
