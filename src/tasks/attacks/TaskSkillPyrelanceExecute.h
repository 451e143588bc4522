/*
 * A thin type over the line-through-targets execution: nothing is overridden, and both
 * constructors leave all set-up to the base class.
 */
#pragma once

#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The Pyrelance's shot along its line.
class TaskSkillPyrelanceExecute : public TaskSkillAttackLineThroughtTargetsExecute {
public:
    TaskSkillPyrelanceExecute() = default;
    TaskSkillPyrelanceExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackLineThroughtTargetsExecute(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
