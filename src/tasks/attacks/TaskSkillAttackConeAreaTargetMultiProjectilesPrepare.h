#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The cone aim of a volley or an area blow: the execution gets the cone's search, whose cells
// the volley's extra shots take.
class TaskSkillAttackConeAreaTargetMultiProjectilesPrepare : public TaskSkillAttackConeAreaTargetsPrepare {
public:
    TaskSkillAttackConeAreaTargetMultiProjectilesPrepare();
    TaskSkillAttackConeAreaTargetMultiProjectilesPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);

protected:
    // The volley's search; an execution of another shape is named in one error and gets
    // nothing.
    void AddAdditionnalInfo(UnitTurn::Tasks::ITaskNodeSkillableSkillAttack& task) override;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
