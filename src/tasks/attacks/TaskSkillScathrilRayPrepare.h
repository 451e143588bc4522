#pragma once

#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The Scathril ray's aiming, on the line aim, 0.2 wide.
class TaskSkillScathrilRayPrepare : public TaskSkillAttackLineThroughtTargetsPrepare {
public:
    TaskSkillScathrilRayPrepare() = default;
    TaskSkillScathrilRayPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackLineThroughtTargetsPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
