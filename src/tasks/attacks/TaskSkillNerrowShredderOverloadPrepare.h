#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of this weapon, on the chain aim.
class TaskSkillNerrowShredderOverloadPrepare : public TaskSkillAttackSingleTargetChainConeAreaPrepare {
public:
    TaskSkillNerrowShredderOverloadPrepare() = default;
    TaskSkillNerrowShredderOverloadPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackSingleTargetChainConeAreaPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
