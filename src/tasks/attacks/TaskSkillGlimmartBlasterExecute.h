#pragma once

#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The Glimmart blaster's volley: the base's stagger and shots at free cells.
class TaskSkillGlimmartBlasterExecute : public TaskSkillAttackConeAreaTargetMultiProjectilesExecute {
public:
    TaskSkillGlimmartBlasterExecute() = default;
    TaskSkillGlimmartBlasterExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillAttackConeAreaTargetMultiProjectilesExecute(owner, skill)
    {
    }
};

} // namespace Cindral::Dungeon::Attacks::Tasks
