#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack on one chosen unit that blasts the area around it: the chain aim's
// searching, hovering, previews and cone, with the area's units handed to the execution, the
// main target's own area result first, and no search.
class TaskSkillAttackSingleTargetCircleAreaPrepare : public TaskSkillAttackSingleTargetChainConeAreaPrepare {
public:
    TaskSkillAttackSingleTargetCircleAreaPrepare() = default;
    TaskSkillAttackSingleTargetCircleAreaPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackSingleTargetChainConeAreaPrepare(owner, skill)
    {
    }

protected:
    // The chain search's results: the main target's first when it holds one, then the others in
    // search order; nothing without a chain search.
    std::vector<TargetInfoPtr> GetAttackableTargets() const override;
    // The circle execution searches nothing: it is handed nothing.
    void AddTaskInfo(UnitTurn::Tasks::ITaskNodeSkillableSkillAttack& /*task*/) override {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
