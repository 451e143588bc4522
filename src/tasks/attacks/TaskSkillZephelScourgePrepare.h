#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of this weapon, on the chain aim.
class TaskSkillZephelScourgePrepare : public TaskSkillAttackSingleTargetChainConeAreaPrepare {
public:
    TaskSkillZephelScourgePrepare() = default;
    TaskSkillZephelScourgePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillAttackSingleTargetChainConeAreaPrepare(owner, skill) {}
};

} // namespace Cindral::Dungeon::Attacks::Tasks
