#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack on one target. Here: the aiming base's work, and a note when its
// routine starts ("TaskSkillAttackSingleTargetPrepare <skill>"); the choice of the target comes with the attack skills.
class TaskSkillAttackSingleTargetPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillAttackSingleTargetPrepare() = default;
    TaskSkillAttackSingleTargetPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
