#pragma once

#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The plasma caliver's aiming, on the line aim, 0.2 wide.
class TaskSkillPlasmaCaliverPrepare : public TaskSkillAttackLineThroughtTargetsPrepare {
public:
    TaskSkillPlasmaCaliverPrepare() = default;
    TaskSkillPlasmaCaliverPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackLineThroughtTargetsPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
