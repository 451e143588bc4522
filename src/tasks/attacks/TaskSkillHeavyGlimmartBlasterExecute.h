#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The heavy Glimmart blaster's volley: the base's stagger and shots at free cells.
class TaskSkillHeavyGlimmartBlasterExecute : public TaskSkillAttackConeAreaTargetMultiProjectilesExecute {
public:
    TaskSkillHeavyGlimmartBlasterExecute() = default;
    TaskSkillHeavyGlimmartBlasterExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackConeAreaTargetMultiProjectilesExecute(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
