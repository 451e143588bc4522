#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The axe's area blow's aiming, on the volley's cone aim.
class TaskSkillKyrathiAxeAreaDmgMeleePrepare : public TaskSkillAttackConeAreaTargetMultiProjectilesPrepare {
public:
    TaskSkillKyrathiAxeAreaDmgMeleePrepare() = default;
    TaskSkillKyrathiAxeAreaDmgMeleePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackConeAreaTargetMultiProjectilesPrepare(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
