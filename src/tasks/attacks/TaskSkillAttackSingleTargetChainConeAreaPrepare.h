#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack on one target that chains on through a cone behind it. Here: the aiming base's work, and a note when its
// routine starts ("TaskSkillAttackSingleTargetChainConeAreaPrepare <skill>"); the choice of the target comes with the attack skills.
class TaskSkillAttackSingleTargetChainConeAreaPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillAttackSingleTargetChainConeAreaPrepare() = default;
    TaskSkillAttackSingleTargetChainConeAreaPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
