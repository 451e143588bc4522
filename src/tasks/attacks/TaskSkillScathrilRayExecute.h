#pragma once

#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The Scathril ray's shot along its line.
class TaskSkillScathrilRayExecute : public TaskSkillAttackLineThroughtTargetsExecute {
public:
    TaskSkillScathrilRayExecute() = default;
    TaskSkillScathrilRayExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackLineThroughtTargetsExecute(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
