/*
 * Adds no behaviour of its own: a separate type over the line-through-targets execution, whose
 * second constructor hands owner and skill straight to the base.
 */
#pragma once

#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The plasma caliver's shot along its line.
class TaskSkillPlasmaCaliverExecute : public TaskSkillAttackLineThroughtTargetsExecute {
public:
    TaskSkillPlasmaCaliverExecute() = default;
    TaskSkillPlasmaCaliverExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackLineThroughtTargetsExecute(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
