#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The cone aim of a sweeping flame or beam: the execution gets the aimed point.
class TaskSkillAttackConeAreaTargetSweepPrepare : public TaskSkillAttackConeAreaTargetsPrepare {
public:
    TaskSkillAttackConeAreaTargetSweepPrepare();
    TaskSkillAttackConeAreaTargetSweepPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);

protected:
    // The sweep's aimed point; an execution of another shape is named in one error and gets
    // nothing.
    void AddAdditionnalInfo(UnitTurn::Tasks::ITaskNodeSkillableSkillAttack& task) override;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
