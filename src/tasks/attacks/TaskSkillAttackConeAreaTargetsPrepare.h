#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack on the targets in a cone. Here: the aiming base's work, and a note when its
// routine starts ("TaskSkillAttackConeAreaTargetsPrepare <skill>"); the choice of the target comes with the attack skills.
class TaskSkillAttackConeAreaTargetsPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillAttackConeAreaTargetsPrepare() = default;
    TaskSkillAttackConeAreaTargetsPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
