#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The Glimmart blaster's aiming, on the volley's cone aim.
class TaskSkillGlimmartBlasterPrepare : public TaskSkillAttackConeAreaTargetMultiProjectilesPrepare {
public:
    TaskSkillGlimmartBlasterPrepare() = default;
    TaskSkillGlimmartBlasterPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackConeAreaTargetMultiProjectilesPrepare(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
