#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// This melee sweep, on the area attack.
class TaskSkillLordMorkhalMeleeExecute : public TaskSkillAttackConeAreaTargetMultiProjectilesExecute {
public:
    TaskSkillLordMorkhalMeleeExecute() = default;
    TaskSkillLordMorkhalMeleeExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackConeAreaTargetMultiProjectilesExecute(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
