#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The Brazimor combustor's aiming, on the sweep's cone aim.
class TaskSkillBrazimorCombustorPrepare : public TaskSkillAttackConeAreaTargetSweepPrepare {
public:
    TaskSkillBrazimorCombustorPrepare() = default;
    TaskSkillBrazimorCombustorPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackConeAreaTargetSweepPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
