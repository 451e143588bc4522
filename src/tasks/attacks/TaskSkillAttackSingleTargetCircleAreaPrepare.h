#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack on one target that also hits a circle around it. Here: the aiming base's work, and a note when its
// routine starts ("TaskSkillAttackSingleTargetCircleAreaPrepare <skill>"); it chooses no target itself.
class TaskSkillAttackSingleTargetCircleAreaPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillAttackSingleTargetCircleAreaPrepare() = default;
    TaskSkillAttackSingleTargetCircleAreaPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
