#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The common base of the attack aiming tasks of every shape; it adds nothing to the aiming base.
class TaskSkillAttackPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
protected:
    TaskSkillAttackPrepare() = default;
    TaskSkillAttackPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
