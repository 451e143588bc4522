#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the robot protocol reset: the single-target aim, whose validation runs the
// skill's attack execution on the chosen unit and then ends the skill.
class TaskSkillUlmarothAlgorithmPrepare : public Attacks::Tasks::TaskSkillAttackSingleTargetPrepare {
public:
    TaskSkillUlmarothAlgorithmPrepare() = default;
    TaskSkillUlmarothAlgorithmPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackSingleTargetPrepare(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Abilities::Tasks
