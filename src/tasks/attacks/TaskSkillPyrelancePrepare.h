#pragma once

#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The pyrelance's aiming, on the line aim.
class TaskSkillPyrelancePrepare : public TaskSkillAttackLineThroughtTargetsPrepare {
public:
    TaskSkillPyrelancePrepare() = default;
    TaskSkillPyrelancePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackLineThroughtTargetsPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
