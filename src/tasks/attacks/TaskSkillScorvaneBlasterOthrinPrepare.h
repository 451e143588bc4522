#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of this weapon, on the chain aim.
class TaskSkillScorvaneBlasterOthrinPrepare : public TaskSkillAttackSingleTargetChainConeAreaPrepare {
public:
    TaskSkillScorvaneBlasterOthrinPrepare() = default;
    TaskSkillScorvaneBlasterOthrinPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackSingleTargetChainConeAreaPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
