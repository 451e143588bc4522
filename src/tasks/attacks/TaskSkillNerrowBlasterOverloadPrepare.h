#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of this weapon, on the chain aim.
class TaskSkillNerrowBlasterOverloadPrepare : public TaskSkillAttackSingleTargetChainConeAreaPrepare {
public:
    TaskSkillNerrowBlasterOverloadPrepare() = default;
    TaskSkillNerrowBlasterOverloadPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackSingleTargetChainConeAreaPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
