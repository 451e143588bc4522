#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// This lord's area blow's aiming, on the volley's cone aim.
class TaskSkillLordVelkhorMeleePrepare : public TaskSkillAttackConeAreaTargetMultiProjectilesPrepare {
public:
    TaskSkillLordVelkhorMeleePrepare() = default;
    TaskSkillLordVelkhorMeleePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackConeAreaTargetMultiProjectilesPrepare(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
