/*
 * Gives the culverin its own execution type while the whole attack stays in the
 * line-through-targets base, so a change there changes this shot as well.
 */
#pragma once

#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The plasma culverin's shot along its line.
class TaskSkillPlasmaCulverinExecute : public TaskSkillAttackLineThroughtTargetsExecute {
public:
    TaskSkillPlasmaCulverinExecute() = default;
    TaskSkillPlasmaCulverinExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackLineThroughtTargetsExecute(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
