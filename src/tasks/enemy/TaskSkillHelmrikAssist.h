#pragma once

#include "blackbox/TaskConfig.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
class TargetDestroyableInfo;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Enemy::Tasks {

// The bodyguard's rescue: it phases out, takes shape beside the skill's target, then phases
// both of them to a safe cell, near an allied support unit when there is one, else on the far
// side of the enemies. Pays first; with no safe cell, or no free cell beside the target or the
// destination, nobody moves. Started by the attack node: it answers NONE to any attack kind
// and can always execute.
class TaskSkillHelmrikAssist : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute,
                               public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillAttack,
                               public virtual UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable {
public:
    using TASK_ATTACK_TYPE = Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE;

    TaskSkillHelmrikAssist() = default;
    TaskSkillHelmrikAssist(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    void SetAttackType(TASK_ATTACK_TYPE) override {}
    TASK_ATTACK_TYPE GetAttackType() const override { return TASK_ATTACK_TYPE::NONE; }
    bool CanExecute() const override { return true; }
    // A later target replaces an earlier one.
    void AddTargetInfo(std::shared_ptr<Grids::TargetDestroyableInfo> value) override { target = std::move(value); }
    const std::shared_ptr<Grids::TargetDestroyableInfo>& GetTargetInfo() const { return target; }

    // The cell choice, for the owner (see HelmrikCellChoice): cells near an allied support
    // unit with a free neighbour, else the random far cell with one.
    Grids::GridNode* FindGridNodeNearUmbrath() const;
    Grids::GridNode* FindGridNode() const;
    Grids::GridNode* GetSafest(const std::vector<Grids::GridNode*>& candidates) const;
    static float GetMinDistance(const Grids::GridNode& cell, const std::vector<Grids::GridNode*>& cells);
    static bool HasFreeNodeNearby(const Grids::GridNode& cell);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Grids::TargetDestroyableInfo> target;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
