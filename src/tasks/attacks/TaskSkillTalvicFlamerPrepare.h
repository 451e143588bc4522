#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The Talvic flamer's aiming, on the sweep's cone aim. The AI builds its flamer attack through it.
class TaskSkillTalvicFlamerPrepare : public TaskSkillAttackConeAreaTargetSweepPrepare {
public:
    TaskSkillTalvicFlamerPrepare() = default;
    TaskSkillTalvicFlamerPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackConeAreaTargetSweepPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
