#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The flamer's aiming, on the cone aim.
class TaskSkillTalvicFlamerPrepare : public TaskSkillAttackConeAreaTargetsPrepare {
public:
    TaskSkillTalvicFlamerPrepare() = default;
    TaskSkillTalvicFlamerPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackConeAreaTargetsPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
