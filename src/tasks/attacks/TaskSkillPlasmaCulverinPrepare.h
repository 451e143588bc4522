#pragma once

#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The plasma culverin's aiming, on the line aim, 0.2 wide.
class TaskSkillPlasmaCulverinPrepare : public TaskSkillAttackLineThroughtTargetsPrepare {
public:
    TaskSkillPlasmaCulverinPrepare() = default;
    TaskSkillPlasmaCulverinPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackLineThroughtTargetsPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
