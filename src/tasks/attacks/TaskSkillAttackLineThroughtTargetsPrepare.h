#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack along a line through its targets. Here: the aiming base's work, and a note when its
// routine starts ("TaskSkillAttackLineThroughtTargetsPrepare <skill>"); the choice of the target comes with the attack skills.
class TaskSkillAttackLineThroughtTargetsPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillAttackLineThroughtTargetsPrepare() = default;
    TaskSkillAttackLineThroughtTargetsPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
