#pragma once

#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The Pyrelance's aiming, on the line aim, 0.2 wide. The AI uses its line test.
class TaskSkillPyrelancePrepare : public TaskSkillAttackLineThroughtTargetsPrepare {
public:
    TaskSkillPyrelancePrepare() = default;
    TaskSkillPyrelancePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackLineThroughtTargetsPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
