#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The heavy Glimmart blaster's aiming, on the volley's cone aim.
class TaskSkillHeavyGlimmartBlasterPrepare : public TaskSkillAttackConeAreaTargetMultiProjectilesPrepare {
public:
    TaskSkillHeavyGlimmartBlasterPrepare() = default;
    TaskSkillHeavyGlimmartBlasterPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackConeAreaTargetMultiProjectilesPrepare(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
