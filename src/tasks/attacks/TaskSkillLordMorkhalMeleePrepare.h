#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// This lord's area blow's aiming, on the volley's cone aim.
class TaskSkillLordMorkhalMeleePrepare : public TaskSkillAttackConeAreaTargetMultiProjectilesPrepare {
public:
    TaskSkillLordMorkhalMeleePrepare() = default;
    TaskSkillLordMorkhalMeleePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackConeAreaTargetMultiProjectilesPrepare(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
