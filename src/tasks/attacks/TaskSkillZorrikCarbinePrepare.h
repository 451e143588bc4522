#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of this weapon, on the chain aim.
class TaskSkillZorrikCarbinePrepare : public TaskSkillAttackSingleTargetChainConeAreaPrepare {
public:
    TaskSkillZorrikCarbinePrepare() = default;
    TaskSkillZorrikCarbinePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackSingleTargetChainConeAreaPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
