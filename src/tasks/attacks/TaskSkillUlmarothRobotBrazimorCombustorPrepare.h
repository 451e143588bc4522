#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The battle robot's combustor's aiming, on the sweep's cone aim.
class TaskSkillUlmarothRobotBrazimorCombustorPrepare : public TaskSkillAttackConeAreaTargetSweepPrepare {
public:
    TaskSkillUlmarothRobotBrazimorCombustorPrepare() = default;
    TaskSkillUlmarothRobotBrazimorCombustorPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackConeAreaTargetSweepPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
